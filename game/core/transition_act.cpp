/*
 * Plays an area change as one tween sequence, built paused in Awake and restarted by each
 * OnEnable. Its callbacks show and fade the old background, advance the level state and show the
 * new background. The last callback disables the component, so enabling it again replays the whole
 * run. With the default durations a run takes 0.5 + 1 + 0.5 = 2 s.
 */
#include "game/core/transition_act.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/area_background.h"
#include "game/core/level_manager.h"
#include "game/core/opening_cartoon.h"

namespace rw {

RW_REGISTER_COMPONENT(TransitionAct);

namespace {
// The normal catalogue's record of an area.
const LevelData* NormalArea(const std::string& id) {
  const auto& areas = LevelManager::Instance().levelDataDic;
  auto it = areas.find(id);
  return it == areas.end() ? nullptr : it->second;
}
Tween MoveY(TweenManager& tweens, RectTransform& rect, float y, float duration) {
  Ref<RectTransform> ref(rect);
  // Only y is tweened; x is read afresh on each write, so a change made to it meanwhile survives.
  return tweens.To<float>(rect, [ref] { return ref->anchoredPosition().y; },
                          [ref](const float& v) { ref->SetAnchoredPosition({ref->anchoredPosition().x, v}); }, y, duration);
}
}  // namespace

void TransitionAct::Fields(FieldVisitor& v) {
  v("previous", previous);
  v("next", next);
  v("PreviousGreyDuration", PreviousGreyDuration);
  v("MoveDuration", MoveDuration);
}

void TransitionAct::Awake() {
  Log::Info("TransitionAct Awake");
  auto& tweens = world().system<TweenManager>();
  // The callbacks hold a Ref and test it, so a component that is gone is skipped.
  Ref<TransitionAct> self(this);
  seq = tweens.CreateSequence();
  seq.AppendCallback([self] { if (self) self->ShowPrevious(); });
  // The part and MoveDuration are read here, once; setting either after Awake does not change the
  // sequence.
  if (previous) seq.Append(MoveY(tweens, *previous, 300, MoveDuration));
  // The fades run as separate tweens, and this interval holds the sequence until they are over.
  seq.AppendCallback([self] { if (self) self->FadePrevious(); }).AppendInterval(PreviousGreyDuration);
  seq.AppendCallback([self] { if (self) self->ShowNext(); });
  if (next) seq.Append(MoveY(tweens, *next, 0, MoveDuration));
  seq.AppendCallback([self] { if (self) self->SetEnabled(false); });
  // Without this the sequence would be killed when it completes, and the next OnEnable would have
  // nothing to restart.
  seq.SetAutoKill(false).SetTarget(*this);
  seq.Pause();
}

void TransitionAct::OnEnable() {
  Log::Info("TransitionAct OnEnable");
  seq.Restart();
}

void TransitionAct::OnDestroy() {
  Log::Info("TransitionAct OnDestroy");
  seq.Kill();
}

void TransitionAct::ShowPrevious() {
  if (!previous) return;
  previous->gameObject().SetActive(true);
  const std::string area = LevelManager::Instance().CurrentArea();
  PlaceAreaBackground(*previous, NormalArea(area), area);
}

void TransitionAct::FadePrevious() {
  if (!previous) return;
  auto& tweens = world().system<TweenManager>();
  for (Image* image : previous->gameObject().GetComponentsInChildren<Image>(true))
    FadeImage(tweens, *image, 0, PreviousGreyDuration);
}

void TransitionAct::ShowNext() {
  LevelManager& levels = LevelManager::Instance();
  // The level state advances even when there is no next background to show. CurrentArea is read
  // below only after EnterNext, so that the picture matches the area just entered.
  levels.SetLastLevel(levels.LastLevel() + 1);
  levels.EnterNext();
  if (!next) return;
  next->gameObject().SetActive(true);
  PlaceAreaBackground(*next, NormalArea(levels.CurrentArea()), levels.CurrentArea());
}

}  // namespace rw
