/*
 * Each builder makes one object or adds one component and returns a reference, so a test can chain
 * further settings, and RunFor then steps the world at a fixed 60 frames a second.
 */
#pragma once
// Small builders for gameplay tests: placed objects, bodies, shapes and killable stand-ins.
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/core/game_interfaces.h"

namespace rw::test {

// Anything a hazard may kill: counts the calls.
class Victim : public Behaviour, public IKillInterface {
 public:
  // A count rather than a flag, so a test can tell one kill from repeated ones.
  int kills = 0;
  void Kill() override { ++kills; }
};

inline GameObject& Place(World& world, const std::string& name, glm::vec2 at, const char* layer = "Default",
                         const char* tag = "Untagged") {
  GameObject& go = world.CreateObject(name);
  go.layer = LayerMask::NameToLayer(world, layer);
  go.tag = tag;
  go.transform().SetPosition(glm::vec3(at, 0));
  return go;
}

inline BoxCollider2D& Box(GameObject& go, glm::vec2 size, bool trigger = false) {
  auto& box = go.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

inline Rigidbody2D& Body(GameObject& go, float gravityScale = 1) {
  auto& body = go.AddComponent<Rigidbody2D>();
  body.SetGravityScale(gravityScale);
  return body;
}

inline void RunFor(World& world, float seconds) {
  // The small margin keeps rounding in the summed steps from adding a frame: 0.5 seconds gives
  // exactly 30. Zero or negative time runs none.
  for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) world.Frame(1.0 / 60);
}

}  // namespace rw::test
