#pragma once
#include <glm/vec2.hpp>

#include "engine/physics/raycast_hit_2d.h"

namespace rw {

class World;

// What a running hydrant or tap does each physics step along its line.
struct WaterJet {
  static constexpr float kReach = 20;

  // Casts along `direction` against "Blocks"; pushes a hit body by direction * force (a
  // continuous force) and puts out a hit fire. Returns the hit (none when nothing is in line).
  static RaycastHit2D Shoot(World& world, glm::vec2 origin, glm::vec2 direction, float force);
};

}  // namespace rw
