#pragma once
// Builders for tests that set a scene up in code: objects placed first, then given bodies and
// shapes; and the loops that run a world for a while.
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw::test {

inline constexpr double kFrame = 1.0 / 60;
// Exact in binary, so frame times land exactly on a tween's marks.
inline constexpr double kExactFrame = 1.0 / 64;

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

inline BoxCollider2D& StaticBox(World& world, const std::string& name, glm::vec2 at, glm::vec2 size,
                                const char* layer = "Default") {
  return Box(Place(world, name, at, layer), size);
}

inline Rigidbody2D& DynamicBox(World& world, const std::string& name, glm::vec2 at, glm::vec2 size,
                               const char* layer = "Default") {
  GameObject& go = Place(world, name, at, layer);
  Box(go, size);
  return Body(go);
}

inline void RunFrames(World& world, int frames, double frame = kFrame) {
  for (int i = 0; i < frames; ++i) world.Frame(frame);
}

// Whole frames until at least `seconds` of game time have passed.
inline void RunFor(World& world, double seconds, double frame = kFrame) {
  RunFrames(world, static_cast<int>(std::ceil(seconds / frame - 1e-6)), frame);
}

inline int Steps(World& world) { return world.system<Physics2DWorld>().stepCount(); }

}  // namespace rw::test
