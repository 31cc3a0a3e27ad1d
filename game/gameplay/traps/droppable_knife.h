/*
 * Holds the settings and state of a trap that watches below itself with three rays, falls once and
 * stays where it lands. The code sets hasDrop first and hasLanded after it, and clears neither.
 */
#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit_2d.h"

namespace rw {

class BoxCollider2D;
class HingeJoint2D;
class Rigidbody2D;
struct IKillInterface;

// A hanging knife that drops when a victim passes under it, and kills on the way down.
class DroppableKnife : public Behaviour {
 public:
  static constexpr float kRayLength = 20;

  // Layers the victim rays can hit; the ground check uses the Ground layer instead.
  LayerMask targetMask;
  Ref<Rigidbody2D> knifeRB;
  // Its scaled size sets the ray spacing and the landing distance.
  Ref<BoxCollider2D> trigger;
  Ref<HingeJoint2D> hinge;
  std::vector<std::string> killTags;
  bool isOnlyMiddle = false;
  bool hasDrop = false;
  bool hasLanded = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  bool IsGrounded() const;
  IKillInterface* CheckAlive();
  bool CanKill(Collider2D& collider) const;

 private:
  void Drop();
  void Land();
  // Computed once in Awake, so the rays do not follow a knife that is moved later.
  std::array<glm::vec2, 3> origins_{};
  std::array<RaycastHit2D, 3> hits_{};
};

}  // namespace rw
