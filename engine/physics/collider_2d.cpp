/*
 * Holds a collider's settings and passes changes on to its Box2D fixtures. `fixtures_` is set by
 * the scene on enable and cleared on removal; while it is null the setters just store their value
 * and the queries answer for a collider without a shape. A change of trigger or offset makes the
 * fixtures again through Rebuild, while friction and bounciness are written into the existing
 * ones.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/internal/collider_fixtures.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/physics_scene.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

void Collider2D::Fields(FieldVisitor& v) {
  v("isTrigger", isTrigger_);
  v("offset", offset_);
  v("friction", friction_);
  v("bounciness", bounciness_);
}

void Collider2D::OnEnable() { PhysicsScene::Of(world()).AddCollider(*this); }

void Collider2D::OnDisable() {
  if (fixtures_) PhysicsScene::Of(world()).RemoveCollider(*this);
}

// Find returns null when the world has no physics system, and then there is no scene to leave.
Collider2D::~Collider2D() {
  if (fixtures_)
    if (PhysicsScene* scene = PhysicsScene::Find(world())) scene->RemoveCollider(*this);
}

void Collider2D::Rebuild() {
  if (fixtures_) PhysicsScene::Of(world()).RebuildCollider(*fixtures_);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Made again rather than flipped, so touching pairs end and begin as the new kind.
  Rebuild();
}

void Collider2D::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  Rebuild();
}

// Box2D mixes friction when it makes a contact, so contacts that already exist keep their old
// value.
void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  if (fixtures_)
    for (b2Fixture* f : fixtures_->fixtures) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (fixtures_)
    for (b2Fixture* f : fixtures_->fixtures) f->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return fixtures_ && fixtures_->body ? fixtures_->body->rigidbody : nullptr;
}

Bounds2D Collider2D::bounds() const {
  // An enabled collider can also have no fixtures, when BuildShapes added none.
  if (!fixtures_ || fixtures_->fixtures.empty()) {
    const glm::vec2 p(transform().position());
    return {p, p};
  }
  b2AABB box;
  // Starts inside out so that the first Combine takes the part as it is: min(b2_maxFloat, 2) is 2.
  box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
  box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
  for (b2Fixture* f : fixtures_->fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB part;
      f->GetShape()->ComputeAABB(&part, f->GetBody()->GetTransform(), child);
      box.Combine(part);
    }
  return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
  if (!fixtures_) return false;
  return std::any_of(fixtures_->fixtures.begin(), fixtures_->fixtures.end(),
                     [&](b2Fixture* f) { return f->TestPoint({worldPoint.x, worldPoint.y}); });
}

}  // namespace rw
