/*
 * Offers a locked skin and swaps the screen between its locked and unlocked looks. Open picks the
 * skin, resets the buttons and starts the decline label's fade. OnReward unlocks the skin and puts
 * it on, and Close hides the panel and hands control back through closeCallback. The chosen skin
 * stays in data between Open and the reward.
 */
#include "game/ui/meta/unlock_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/show.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/model_panel.h"

namespace rw {

RW_REGISTER_COMPONENT(UnlockPanel);

void UnlockPanel::Fields(FieldVisitor& v) {
  v("rotateLight", rotateLight);
  v("getBtn", getBtn);
  v("noThanksBtn", noThanksBtn);
  v("noThanksText", noThanksText);
  v("LockedBackImg", LockedBackImg);
  v("UnlockedBackImg", UnlockedBackImg);
  v("tapToContinueBtn", tapToContinueBtn);
  v("modelPanel", modelPanel);
}

void UnlockPanel::Awake() {
  MonoSingleton::Awake();
  Ref<UnlockPanel> self(this);
  if (getBtn) getBtn->InitCallback("SkinEnd", [self] { if (self) self->StartRoutine(self->OnReward()); });
  for (const Ref<Button>& close : {noThanksBtn, tapToContinueBtn})
    if (close) close->onClick.Subscribe([self] { if (self) self->Close(); });
}

void UnlockPanel::Update() {
  // The step ignores the frame time, so the speed follows the frame rate: 0.6 degrees a frame is
  // 36 degrees a second at 60 frames.
  if (rotateLight) rotateLight->Rotate({0, 0, kLightStep});
}

void UnlockPanel::Open(std::function<void()> callback) {
  closeCallback = std::move(callback);
  data = SkinManager::Instance().GetLockSkinData();
  gameObject().SetActive(true);
  if (auto* gm = GameManager::Instance.Get()) gm->OpenModelPanel();
  if (modelPanel && data) modelPanel->ShowInUnlockPanel(*data);
  // The panel is reused, so each opening undoes what OnReward left: the unlocked background and
  // the continue button.
  Show(LockedBackImg, true);
  Show(UnlockedBackImg, false);
  Show(getBtn, true);
  Show(noThanksBtn, true);
  Show(tapToContinueBtn, false);
  NoThankBtnAnimation();
}

void UnlockPanel::NoThankBtnAnimation() {
  Text* label = noThanksText.Get();
  if (!label) return;
  // A fade left from an earlier opening would go on writing the same colour, so it is ended before
  // the alpha goes back to 0.
  world().system<TweenManager>().Kill(*label);
  label->color = Color::White().WithAlpha(0);
  Ref<Text> ref(label);
  // The label stays invisible for the delay of 2, then rises evenly to 80 / 255, about 0.31 of
  // full alpha.
  world()
      .system<TweenManager>()
      .Fade(*label, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, kDeclineAlpha, 1)
      .SetEase(Ease::Linear)
      .SetDelay(2);
}

Routine UnlockPanel::OnReward() {
  // Waits about one frame in real time, so a time scale of 0 does not hold up the reward.
  co_await WaitForSecondsRealtime(time().unscaledDeltaTime);
  // With no skin on offer the screen stays as it is.
  if (!data) co_return;
  data->Unlock();
  SaveManager::Instance().SaveRedMark(RedMarkId::Skin);
  SkinManager::Instance().ChangeSkin(*data);
  if (auto* sound = SoundManager::instance.Get()) sound->PlayUnlock();
  if (modelPanel) modelPanel->StartRoutine(modelPanel->Special(true));
  Show(LockedBackImg, false);
  Show(UnlockedBackImg, true);
  Show(getBtn, false);
  Show(noThanksBtn, false);
  Show(tapToContinueBtn, true);
}

void UnlockPanel::Close() {
  gameObject().SetActive(false);
  // closeCallback is cleared before the call, so it runs once per Open even if it leads back here.
  if (auto run = std::exchange(closeCallback, nullptr)) run();
  if (auto* gm = GameManager::Instance.Get()) gm->CloseModePanel();
}

}  // namespace rw
