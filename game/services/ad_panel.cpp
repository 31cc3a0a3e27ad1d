/*
 * Counts an advertisement panel down in real time and reports its end once through onClosed. The
 * timer in Update and the close button both lead to Finish, which then destroys the panel.
 */
#include "game/services/ad_panel.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace rw {

RW_REGISTER_COMPONENT(AdPanel);

void AdPanel::Fields(FieldVisitor& v) {
  v("countdown", countdown);
  v("title", title);
  v("closeBtn", closeBtn);
  v("seconds", seconds);
}

void AdPanel::Start() {
  // The Ref is checked at the click, so a click after the panel is gone does nothing.
  if (closeBtn) closeBtn->onClick.Subscribe([self = Ref<AdPanel>(this)] {
    if (self) self->Finish(false);
  });
}

void AdPanel::Update() {
  if (finished_) return;
  // Real time: an advertisement does not slow down with the game.
  elapsed_ += time().unscaledDeltaTime;
  // Rounded up, so 1.8 seconds left show as 2, and 0 appears only when the time is over.
  if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.f, seconds - elapsed_)))));
  if (elapsed_ >= seconds) Finish(true);
}

void AdPanel::Finish(bool watched) {
  // The button and the timer can both arrive before the object is gone; only the first one
  // reports.
  if (finished_) return;
  finished_ = true;
  if (auto done = std::exchange(onClosed, nullptr)) done(watched);
  world().Destroy(gameObject());
}

}  // namespace rw
