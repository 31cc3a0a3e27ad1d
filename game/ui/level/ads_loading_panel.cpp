/*
 * Runs a loading panel that closes itself after a countdown or on its button. Open activates the
 * object, stores the callbacks and starts the countdown routine; Close merely deactivates the
 * object, and OnDisable then stops the spinner and the routine. Any other way of hiding the panel
 * therefore cleans up too.
 */
#include "game/ui/level/ads_loading_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace rw {

RW_REGISTER_COMPONENT(AdsLoadingPanel);

void AdsLoadingPanel::Fields(FieldVisitor& v) {
  v("btn", btn);
  v("loadingCircle", loadingCircle);
  v("countdown", countdown);
  v("countdownTime", countdownTime);
}

void AdsLoadingPanel::Awake() {
  if (btn) btn->onClick.Subscribe([self = Ref<AdsLoadingPanel>(this)] {
    if (self) self->Close();
  });
}

void AdsLoadingPanel::OnEnable() { startLoading = true; }

void AdsLoadingPanel::OnDisable() {
  startLoading = false;
  StopRoutine(countdown_);
}

void AdsLoadingPanel::Update() {
  // Per frame, not per second: the spinner runs at the frame rate.
  if (startLoading && loadingCircle) loadingCircle->Rotate({0, 0, -2});
}

void AdsLoadingPanel::Open(std::function<void()> handleRewarded, std::function<void()> handleOpened,
                           std::function<void()> handleClosed) {
  gameObject().SetActive(true);
  _videoHandleRewarded = std::move(handleRewarded);
  _videoHandleOpened = std::move(handleOpened);
  _videoHandleClosed = std::move(handleClosed);
  if (countdown) countdown->SetText(std::to_string(countdownTime));
  // Reopening while a countdown runs restarts it; otherwise the older routine would close the
  // panel early.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

Routine AdsLoadingPanel::Countdown() {
  // With 9 the text shows 9 down to 1, one second each, and the panel then closes; zero or less
  // skips the waiting.
  for (int i = countdownTime; i > 0; --i) {
    if (countdown) countdown->SetText(std::to_string(i));
    co_await WaitForSeconds(1);
  }
  Close();
}

void AdsLoadingPanel::Close() { gameObject().SetActive(false); }

}  // namespace rw
