/*
 * Plays the opening cartoon inside the interface and hands over to the next level. Show starts the
 * cartoon, whose callbacks swap the first act for the second and then start the button's pulse;
 * OnGo ends the pulse and runs a closing sequence that changes level once the mask has darkened.
 * The pulse is built in Awake and shared by these steps until OnGo or OnDestroy kills it.
 */
#include "game/core/opening_animation_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/opening_cartoon.h"
#include "game/core/show.h"
#include "game/core/start_circle.h"
#include "game/save/save_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(OpeningAnimationPanel);

void OpeningAnimationPanel::Fields(FieldVisitor& v) {
  v("firstAct", firstAct);
  v("secondAct", secondAct);
  v("transitionAct", transitionAct);
  v("mask", mask);
  v("goBtn", goBtn);
  v("startCircle", startCircle);
  v("charactersRect", charactersRect);
  v("dialogBox", dialogBox);
  v("playerPictureRect", playerPictureRect);
}

void OpeningAnimationPanel::Awake() {
  Ref<OpeningAnimationPanel> self(this);
  if (goBtn) goBtn->onClick.Subscribe([self] { if (self) self->OnGo(); });
  PoseCartoonStart(charactersRect.Get(), dialogBox.Get(), startCircle.Get());
  goSeq = BuildGoPulse(world().system<TweenManager>(), goBtn ? &goBtn->transform() : nullptr, *this);
}

void OpeningAnimationPanel::OnEnable() {
  // The rw qualifier is needed because the member Show hides the free function of that name.
  rw::Show(firstAct, false);
  rw::Show(secondAct, false);
  rw::Show(transitionAct, true);
}

void OpeningAnimationPanel::OnDestroy() { goSeq.Kill(); }

void OpeningAnimationPanel::Show() {
  // Activation comes first because OnEnable turns transitionAct on and firstAct off; the two calls
  // after it undo that.
  gameObject().SetActive(true);
  rw::Show(transitionAct, false);
  rw::Show(firstAct, true);
  if (mask) mask->gameObject().SetActive(true);
  Ref<OpeningAnimationPanel> self(this);
  BuildCartoon(
      world().system<TweenManager>(), mask.Get(), charactersRect.Get(), dialogBox.Get(), startCircle.Get(),
      [self] {
        if (!self) return;
        if (self->startCircle) self->startCircle->gameObject().SetActive(false);
        rw::Show(self->firstAct, false);
        rw::Show(self->secondAct, true);
        if (self->mask) self->mask->color = Color::Black();
      },
      [self] {
        if (self) self->goSeq.Restart();
      })
      .SetTarget(*this);
}

// With picture and mask present the sequence lasts 4.8 seconds: 2 for the slide, 1 of waiting and
// 1.8 of darkening. A missing picture or mask drops its step and the level changes sooner.
void OpeningAnimationPanel::OnGo() {
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
  if (goBtn) goBtn->gameObject().SetActive(false);
  goSeq.Kill();
  auto& tweens = world().system<TweenManager>();
  Ref<OpeningAnimationPanel> self(this);
  Sequence seq = tweens.CreateSequence();
  seq.AppendCallback([] {
    if (auto* gm = GameManager::Instance.Get()) gm->OpenModelPanel();
  });
  if (playerPictureRect)
    seq.Append(MoveAnchored(tweens, *playerPictureRect, {600, playerPictureRect->anchoredPosition().y}, 2).SetEase(Ease::Linear));
  seq.AppendInterval(1);
  if (mask) seq.Append(FadeImage(tweens, *mask, 1, 1.8f));
  seq.AppendCallback([self] {
    if (!self) return;
    GameManager* gm = GameManager::Instance.Get();
    // The level change is requested while the mask is still up, before the panel is hidden.
    // Without a GameManager the panel still closes and the new-user state is still saved.
    if (gm) gm->NextLevel();
    self->gameObject().SetActive(false);
    if (gm) {
      gm->CloseModePanel();
      gm->OpenHelpersObj();
    }
    SaveManager::Instance().SaveNewUser();
  });
  seq.SetTarget(*this);
}

}  // namespace rw
