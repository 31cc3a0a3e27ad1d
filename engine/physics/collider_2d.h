#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

class Rigidbody2D;
class ShapeBuilder;
struct ColliderFixtures;

struct Bounds2D {
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 center() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
  glm::vec2 extents() const { return (max - min) * 0.5f; }
};

// A 2D shape on the nearest Rigidbody2D of its object or its parents; without one it is
// static. The shape follows the object's world transform (position, rotation, scale, mirror).
class Collider2D : public Behaviour {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider moves with; null when static or disabled.
  Rigidbody2D* attachedRigidbody() const;
  // World box around the shape as simulated (empty at the object's position when disabled).
  Bounds2D bounds() const;
  bool OverlapPoint(glm::vec2 worldPoint) const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  ~Collider2D() override;

  // The geometry in the object's local 2D space, offset included.
  virtual void BuildShapes(ShapeBuilder& out) const = 0;

 protected:
  // Call after a geometry field changes.
  void Rebuild();

 private:
  friend class PhysicsScene;
  bool isTrigger_ = false;
  glm::vec2 offset_{0};
  float friction_ = 0.4f;
  float bounciness_ = 0;
  ColliderFixtures* fixtures_ = nullptr;
};

}  // namespace rw
