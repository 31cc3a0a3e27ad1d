/*
 * Splits the work in two: Update decides when the current point is reached and advances the index,
 * and FixedUpdate pushes the body towards that point. Both wait for canMove and do nothing without
 * a point to head for.
 */
#include "game/gameplay/traps/move_loop.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(MoveLoop);

void MoveLoop::Fields(FieldVisitor& v) {
  v("speed", speed);
  v("canMove", canMove);
  v("points", points);
  v("checkX", checkX);
  v("checkY", checkY);
}

void MoveLoop::Awake() {
  currentPoint = 0;
  body_ = GetComponent<Rigidbody2D>();
}

Transform* MoveLoop::Current() const {
  if (currentPoint >= static_cast<int>(points.size())) return nullptr;
  return points[currentPoint].Get();
}

void MoveLoop::Update() {
  Transform* point = Current();
  if (!canMove || !point) return;
  const glm::vec3 at = transform().position(), to = point->position();
  // With checkX on, x = 4.98 against 5 counts as reached whatever y is; without either flag the
  // full distance must be within kArrive.
  const bool reached = (checkX && std::abs(at.x - to.x) <= kArrive) || (checkY && std::abs(at.y - to.y) <= kArrive) ||
                       glm::distance(at, to) <= kArrive;
  if (reached) currentPoint = NextPoint();
}

void MoveLoop::FixedUpdate() {
  Transform* point = Current();
  if (!canMove || !point || !body_) return;
  glm::vec2 d = glm::vec2(point->position()) - glm::vec2(transform().position());
  // The ignored axis gets no movement, and checkX wins if both flags are set.
  if (checkX)
    d.y = 0;
  else if (checkY)
    d.x = 0;
  if (glm::length(d) == 0) return;  // already there: no direction to normalise
  d = glm::normalize(d);
  body_->MovePosition(body_->position() + d * speed * time().fixedDeltaTime);
}

}  // namespace rw
