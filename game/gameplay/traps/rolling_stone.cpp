/*
 * Judges each collision by the stone's speed and by the angle between its velocity and the line to
 * the first contact point, and kills only when both tests pass.
 */
#include "game/gameplay/traps/rolling_stone.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(RollingStone);

void RollingStone::Fields(FieldVisitor& v) {
  v("m_RB2d", m_RB2d);
  v("MinKillVelocity", MinKillVelocity);
}

void RollingStone::Awake() {
  if (!m_RB2d) m_RB2d = GetComponent<Rigidbody2D>();
}

void RollingStone::OnCollisionEnter2D(const Collision2D& collision) {
  if (!m_RB2d || !collision.rigidbody || collision.contactCount() == 0 || !collision.gameObject) return;
  const glm::vec2 velocity = m_RB2d->velocity();
  const glm::vec2 d = collision.GetContact(0).point - m_RB2d->position();
  const float speed2 = glm::dot(velocity, velocity);
  // Compares squared speeds: 0.02 is about 0.14 units per second. With a threshold of zero or
  // more, this line also keeps zero lengths out of the division below.
  if (speed2 <= MinKillVelocity || glm::length(d) == 0) return;
  const float cosine = glm::dot(velocity, d) / (std::sqrt(speed2) * glm::length(d));
  // Rounding can push the cosine just past 1, where acos gives NaN. For a stone moving along {1,
  // 0}, a contact straight below is at 90 degrees and kills; one straight behind is at 180 and
  // does not.
  const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
  if (angle >= kMaxKillAngle) return;
  if (auto* victim = collision.gameObject->GetComponent<IKillInterface>()) victim->Kill();
}

}  // namespace rw
