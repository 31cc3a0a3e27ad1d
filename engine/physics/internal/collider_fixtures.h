#pragma once
// Private to engine/physics: the fixtures one collider has on its body.
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

namespace rw {

class Collider2D;
class GameObject;
class Transform;
struct PhysicsBody;

struct ColliderFixtures {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;  // the collider's object, kept to spare a look-up per step
  PhysicsBody* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  int layer = 0;                  // the layer the filter last saw; a change refilters
  Transform* parent = nullptr;    // a new parent may mean a new body
  glm::mat4 relative{0};          // collider relative to the body's owner, for colliders on children
  uint64_t relativeChanges = 0;   // change counts between the owner and the collider when `relative` was taken
};

}  // namespace rw
