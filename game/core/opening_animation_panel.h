#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"

namespace rw {

class Button;
class Image;
class RectTransform;
class StartCircle;

// The opening cartoon built into the interface, ending on its second act with a Go button that
// slides the hero's picture away and starts the next level behind a black mask.
class OpeningAnimationPanel : public Behaviour {
 public:
  Ref<GameObject> firstAct, secondAct, transitionAct;
  Ref<Image> mask;
  Ref<Button> goBtn;
  Ref<StartCircle> startCircle;
  Ref<RectTransform> charactersRect, dialogBox, playerPictureRect;
  Sequence goSeq;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Show();

 private:
  void OnGo();
};

}  // namespace rw
