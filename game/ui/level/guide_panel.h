#pragma once
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace rw {

class RectTransform;

// The first level's guide: a hand that swipes across a rope, then points at the start button.
class GuidePanel : public Behaviour {
 public:
  Ref<Transform> endPoint, hand;
  Ref<RectTransform> scratch;
  Ref<GameObject> trail, hand1, hand2;
  Sequence guideSeq;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  void ShowGuide();
  void HideGuide1();
  void HideGuide2();

 private:
  void Rewind();
  void Sweep();
};

}  // namespace rw
