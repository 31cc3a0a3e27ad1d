/*
 * Holds the settings and state of a path follower, whose index into the points is advanced by
 * NextPoint and whose movement waits for Trigger or a preset canMove.
 */
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"

namespace rw {

class Rigidbody2D;

// Moves its body through `points` in order, round and round, once triggered.
class MoveLoop : public Behaviour, public ITrigerInterface {
 public:
  static constexpr float kArrive = 0.03f;

  float speed = 30;
  bool canMove = false;
  std::vector<Ref<Transform>> points;
  bool checkX = false;
  bool checkY = false;
  int currentPoint = 0;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void Trigger() override { canMove = true; }
  // With three points the index runs 0, 1, 2, 0; with one point or none it stays 0.
  int NextPoint() const { return currentPoint + 1 < static_cast<int>(points.size()) ? currentPoint + 1 : 0; }

 private:
  Transform* Current() const;
  Ref<Rigidbody2D> body_;
};

}  // namespace rw
