/*
 * Runs the scene between levels as one of two timed shows, chosen in Start by whether the player
 * is new. The cartoon leaves progress alone, while the transition saves the next level and area
 * midway, when the old background has gone. Both end by showing the Go button and starting its
 * pulse; OnGo then walks the player off and asks GameManager for the next level. Callbacks hold a
 * Ref to the component and test it, since the scene may be gone when they fire.
 */
#include "game/core/loading_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/core/area_background.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/opening_cartoon.h"
#include "game/core/show.h"
#include "game/core/start_circle.h"
#include "game/gameplay/hero/avatar_controller.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_types.h"

namespace rw {

RW_REGISTER_COMPONENT(LoadingManager);

namespace {

Tween ColorTo(TweenManager& tweens, Image& image, Color end, float duration) {
  Ref<Image> ref(image);
  return tweens.To<Color>(image, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, end, duration)
      .SetEase(Ease::Linear);
}
// Returns null for an unknown id, such as the empty one left after the last area. The pointer
// leads into the catalogue's list and holds until that is rebuilt.
const LevelData* Area(const std::string& id) {
  const auto& areas = LevelManager::Instance().LevelDataDic();
  auto it = areas.find(id);
  return it == areas.end() ? nullptr : it->second;
}

}  // namespace

void LoadingManager::Fields(FieldVisitor& v) {
  v("FirstAct", FirstAct);
  v("character", character);
  v("dialog", dialog);
  v("TransitionAct", TransitionAct);
  v("Previous", Previous);
  v("Next", Next);
  v("GoBtn", GoBtn);
  v("startCircle", startCircle);
  v("mask", mask);
  v("tunnelSprites", tunnelSprites);
  v("player", player);
  v("ground", ground);
  v("MoveDuration", MoveDuration);
}

void LoadingManager::Awake() {
  Ref<LoadingManager> self(this);
  if (GoBtn) GoBtn->onClick.Subscribe([self] { if (self) self->OnGo(); });
  PoseCartoonStart(character.Get(), dialog.Get(), startCircle.Get());
  // The pulse is built once here and kept, so StartPulse only has to restart it when the button
  // comes up.
  GoSeq = BuildGoPulse(world().system<TweenManager>(), GoBtn ? &GoBtn->transform() : nullptr, *this);
}

void LoadingManager::Start() {
  const bool isNew = SaveManager::Instance().isNewUser;
  Log::Debug("loading manager start: {}", isNew ? "True" : "False");
  if (player)
    if (auto* avatar = player->GetComponent<AvatarController>())
      if (SkinData* skin = SkinManager::Instance().GetCurrentSkinData()) avatar->AvatarChange(*skin);
  // Dresses the scene for the area still saved, which in a transition is the one being left;
  // EnterNextArea dresses it again.
  DressForArea(LevelManager::Instance().CurrentArea());
  if (isNew) {
    Show(FirstAct, true);
    PlayCartoon();
  } else {
    Show(TransitionAct, true);
    PlayTransition();
  }
}

void LoadingManager::OnDestroy() { GoSeq.Kill(); }

void LoadingManager::PlayCartoon() {
  Ref<LoadingManager> self(this);
  BuildCartoon(
      world().system<TweenManager>(), mask.Get(), character.Get(), dialog.Get(), startCircle.Get(),
      [self] {
        if (!self) return;
        Show(self->startCircle, false);
        Show(self->FirstAct, false);
        Show(self->GoBtn, true);
        if (self->mask) self->mask->color = Color::Black();
        TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Basic", "end", "cartoon", "");
      },
      [self] {
        if (self) self->StartPulse();
      })
      .SetTarget(*this);
}

// One sequence carries the transition. With MoveDuration 2 and both Previous and mask set, the old
// background rises and fades from second 2 to 4, the area changes at 4, the circle starts at 6,
// the acts swap at 8, and the mask clears by 10, when the pulse starts.
void LoadingManager::PlayTransition() {
  auto& tweens = world().system<TweenManager>();
  Ref<LoadingManager> self(this);
  Show(mask, false);
  Show(Previous, true);
  // Read before the sequence runs, because EnterNextArea changes the saved area and the old
  // pictures must match the old one.
  const std::string area = LevelManager::Instance().CurrentArea();
  const std::vector<Image*> old = Previous ? PlaceAreaBackground(*Previous, Area(area), area) : std::vector<Image*>{};
  Sequence seq = tweens.CreateSequence();
  seq.AppendInterval(2);
  if (Previous) {
    Ref<RectTransform> previous = Previous;
    seq.Append(tweens.To<float>(*Previous, [previous] { return previous->anchoredPosition().y; },
                                [previous](const float& y) { previous->SetAnchoredPosition({previous->anchoredPosition().x, y}); },
                                500, MoveDuration)
                   .SetEase(Ease::Linear));
    // Join runs the fades alongside the move; appending them would play them one after another.
    for (Image* image : old) seq.Join(FadeImage(tweens, *image, 0, MoveDuration));
  }
  seq.AppendCallback([self] {
    if (self) self->EnterNextArea();
  });
  // The colour tweens started in EnterNextArea are not part of this sequence, so this interval
  // gives them time to finish.
  seq.AppendInterval(MoveDuration).AppendCallback([self] {
    if (self && self->startCircle) self->startCircle->CircleDark({-106, 145, 0}, 2);
  });
  seq.AppendInterval(2).AppendCallback([self] {
    if (!self) return;
    Show(self->startCircle, false);
    Show(self->TransitionAct, false);
    Show(self->GoBtn, true);
    Show(self->mask, true);
    // The mask returns fully black in the same step as the swap, so the fade after it uncovers the
    // Go button.
    if (self->mask) self->mask->color = Color::Black();
  });
  if (mask) seq.Append(FadeImage(tweens, *mask, 0, 2));
  seq.AppendCallback([self] {
    if (self) self->StartPulse();
  });
  seq.SetTarget(*this);
}

// Saves progress before touching any picture, so the step counts even without a Next panel, and
// the lookups below already see the new area.
void LoadingManager::EnterNextArea() {
  LevelManager& levels = LevelManager::Instance();
  levels.SetLastLevel(levels.LastLevel() + 1);
  levels.EnterNext();
  const LevelData* area = Area(levels.CurrentArea());
  DressForArea(levels.CurrentArea());
  if (!Next) return;
  Show(Next, true);
  auto& tweens = world().system<TweenManager>();
  for (Image* image : PlaceAreaBackground(*Next, area, levels.CurrentArea())) {
    // The new pictures start as half-transparent black and brighten to white, which shows them
    // untinted.
    image->color = {0, 0, 0, 0.5f};
    ColorTo(tweens, *image, Color::White(), MoveDuration);
  }
}

// For an unknown area the tunnels keep their sprites, while the ground is still placed, with a
// null record and the id.
void LoadingManager::DressForArea(const std::string& id) {
  const LevelData* area = Area(id);
  for (const Ref<Image>& tunnel : tunnelSprites)
    if (tunnel && area) tunnel->sprite = area->tunnel;
  if (ground) PlaceAreaGround(*ground, area, id);
}

void LoadingManager::StartPulse() { GoSeq.Restart(); }

void LoadingManager::OnGo() {
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Basic", "click", "cartoon", "");
  if (auto* sound = SoundManager::instance.Get()) sound->PlayerBtnSound();
  // Hiding the button first prevents a second click from starting another walk and loading twice.
  Show(GoBtn, false);
  GoSeq.Kill();
  // Captures nothing, so it does not depend on this component still existing when the walk ends.
  auto finish = [] {
    SaveManager::Instance().SaveNewUser();
    if (auto* gm = GameManager::Instance.Get()) {
      gm->OpenHelpersObj();
      gm->NextLevel();
    }
  };
  // With no player to walk, the next level is requested at once.
  if (!player) return finish();
  Ref<GameObject> walker = player;
  DOMoveX(player->transform(), 4.5f, 2)
      .SetEase(Ease::Linear)
      .OnStart([walker] {
        if (walker)
          if (auto* avatar = walker->GetComponent<AvatarController>()) avatar->PlayerMove();
      })
      .OnComplete(finish);
}

}  // namespace rw
