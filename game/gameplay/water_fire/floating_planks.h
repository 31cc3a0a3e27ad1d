#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// A plank that shuttles between two turning points, pausing at each; the green gem switches
// it on by enabling it.
class FloatingPlanks : public Behaviour {
 public:
  enum class LoopType { Horizontal = 0, Vertical = 1 };
  enum class DirectionType { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  LoopType loopType = LoopType::Vertical;
  Ref<Transform> topPos;
  Ref<Transform> bottomPos;
  Ref<Transform> leftPos;
  Ref<Transform> rightPos;
  bool isMove = true;
  bool isRotate = false;
  float speed = 1;  // units per second
  float waitTime = 1;
  bool playSound = false;
  DirectionType directionType = DirectionType::None;
  glm::vec3 dir{0};
  bool isWait = false;
  float currentWaitTime = 0;
  Ref<GameObject> soundInstance;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Vertical(float y);
  void Horizontal(float x);
  void Head(DirectionType way);
  void Turn(DirectionType from, DirectionType to);
};

}  // namespace rw
