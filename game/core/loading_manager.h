#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"

namespace rw {

class Button;
class Image;
class RectTransform;
class StartCircle;
class Transform;

// The scene "Loading": the first-time cartoon for a new player, else the area transition that
// moves the area and the level on; both end on a pulsing Go button that leads to the next level.
class LoadingManager : public Behaviour {
 public:
  Ref<GameObject> FirstAct;
  Ref<RectTransform> character, dialog;
  Ref<GameObject> TransitionAct;
  Ref<RectTransform> Previous, Next;
  Ref<Button> GoBtn;
  Ref<StartCircle> startCircle;
  Ref<Image> mask;
  std::vector<Ref<Image>> tunnelSprites;
  Ref<GameObject> player;
  Ref<Transform> ground;  // holds the ground of the area on screen
  Sequence GoSeq;
  float MoveDuration = 2;  // seconds

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayCartoon();
  void PlayTransition();
  // LastLevel and the area move on together; the new area's pictures come in.
  void EnterNextArea();
  // The tunnel and the ground of area `id`.
  void DressForArea(const std::string& id);
  void OnGo();
  void StartPulse();
};

}  // namespace rw
