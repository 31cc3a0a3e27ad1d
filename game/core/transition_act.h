#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"

namespace rw {

class RectTransform;

// A self-running area transition: each time it is enabled the old area's background slides and
// fades away, the area and the level move on, and the new background slides in.
class TransitionAct : public Behaviour {
 public:
  Ref<RectTransform> previous, next;
  Sequence seq;
  float PreviousGreyDuration = 1;  // seconds
  float MoveDuration = 0.5f;       // seconds

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowPrevious();
  void FadePrevious();
  void ShowNext();
};

}  // namespace rw
