/*
 * Plays a looping swipe demonstration from one sequence that Awake builds and leaves paused. Each
 * pass puts the hand and the scratch back at their start and then sends them off again. ShowGuide
 * starts the loop, HideGuide1 ends it and swaps hand1 for hand2, and HideGuide2 puts the whole
 * panel away.
 */
#include "game/ui/level/guide_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace rw {

RW_REGISTER_COMPONENT(GuidePanel);

void GuidePanel::Fields(FieldVisitor& v) {
  v("endPoint", endPoint);
  v("hand", hand);
  v("scratch", scratch);
  v("trail", trail);
  v("hand1", hand1);
  v("hand2", hand2);
}

void GuidePanel::Awake() {
  Ref<GuidePanel> self(this);
  guideSeq = world().system<TweenManager>().CreateSequence();
  // The callbacks take no time of their own, so the 1 s interval sets the length of a pass: the
  // 0.5 s sweep, then about as long at rest before the rewind.
  guideSeq.AppendCallback([self] { if (self) self->Rewind(); })
      .AppendCallback([self] { if (self) self->Sweep(); })
      .AppendInterval(1)
      .SetLoops(-1, LoopType::Restart)
      .SetEase(Ease::InCirc)
      .SetAutoKill(false)
      .SetTarget(*this);
  guideSeq.Pause();
}

void GuidePanel::Rewind() {
  if (trail) trail->SetActive(false);
  if (hand) hand->SetLocalPosition({-220, -158, 0});
  if (scratch) {
    scratch->SetAnchoredPosition({-298.31f, -90.21f});
    scratch->SetSizeDelta({11.37f, 15.58f});
  }
}

void GuidePanel::Sweep() {
  if (trail) trail->SetActive(true);
  auto& tweens = world().system<TweenManager>();
  if (hand && endPoint) DOLocalMove(*hand, endPoint->localPosition(), 0.5f);
  if (RectTransform* s = scratch.Get()) {
    Ref<RectTransform> ref(s);
    // Position and size run over the same 0.5 s as the hand's move, so the scratch opens up to 252
    // x 206 just as the hand arrives.
    tweens.To<glm::vec2>(*s, [ref] { return ref->anchoredPosition(); },
                         [ref](const glm::vec2& p) { ref->SetAnchoredPosition(p); }, glm::vec2(-178, 5), 0.5f);
    tweens.To<glm::vec2>(*s, [ref] { return ref->sizeDelta(); }, [ref](const glm::vec2& p) { ref->SetSizeDelta(p); },
                         glm::vec2(252, 206), 0.5f);
  }
}

void GuidePanel::ShowGuide() {
  gameObject().SetActive(true);
  guideSeq.Restart();
}

void GuidePanel::HideGuide1() {
  // The hand's move is a tween of its own, started by Sweep outside guideSeq, so it has to be
  // finished separately.
  if (hand) world().system<TweenManager>().Complete(*hand);
  guideSeq.Complete();
  guideSeq.Pause();
  if (hand1) hand1->SetActive(false);
  if (hand2) hand2->SetActive(true);
}

void GuidePanel::HideGuide2() {
  if (hand2) hand2->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace rw
