#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace rw {

// A platform that slides by direction x offset: once, back and forth, or over and over.
class MovingPlatform : public Behaviour {
 public:
  enum class MoveType { Once = 0, BackAndForce = 1, Loop = 2 };

  float speed = 1;  // units per second
  glm::vec3 direction{1, 0, 0};
  float offset = 1;
  MoveType moveType = MoveType::Once;
  Tween tween;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void StartMoving() { tween.Play(); }
  void StopMoving() { tween.Pause(); }
};

}  // namespace rw
