/*
 * Both box builders go through Place, so an object has its layer and position before a collider or
 * body is added, and they return the component a test goes on to adjust; RunFor and Steps then
 * advance the world and count its fixed steps.
 */
#pragma once
// Small builders for physics tests: objects placed first, then given bodies and shapes.
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw::test {

inline GameObject& Place(World& world, const std::string& name, glm::vec2 at, const char* layer = "Default") {
  GameObject& go = world.CreateObject(name);
  go.layer = LayerMask::NameToLayer(world, layer);
  go.transform().SetPosition(glm::vec3(at, 0));
  return go;
}

inline BoxCollider2D& StaticBox(World& world, const std::string& name, glm::vec2 at, glm::vec2 size,
                                const char* layer = "Default") {
  auto& box = Place(world, name, at, layer).AddComponent<BoxCollider2D>();
  box.SetSize(size);
  return box;
}

inline Rigidbody2D& DynamicBox(World& world, const std::string& name, glm::vec2 at, glm::vec2 size,
                               const char* layer = "Default") {
  GameObject& go = Place(world, name, at, layer);
  go.AddComponent<BoxCollider2D>().SetSize(size);
  return go.AddComponent<Rigidbody2D>();
}

// The 1e-9 absorbs rounding in the summed time, so one second at 1/60 gives 60 frames and not a
// 61st. A span that is no multiple of the frame is overrun by part of a frame.
inline void RunFor(World& world, float seconds, double frame = 1.0 / 60) {
  for (double t = 0; t < seconds - 1e-9; t += frame) world.Frame(frame);
}

inline int Steps(World& world) { return world.system<Physics2DWorld>().stepCount(); }

}  // namespace rw::test
