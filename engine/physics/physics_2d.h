#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit_2d.h"

namespace rw {

class World;
class Collider2D;

// World queries against the shapes as of the last physics step (transforms moved by hand since
// reach Box2D at the next step). Masks are layer bits (LayerMask::GetMask). A cast that starts
// inside a collider hits it at distance 0 (project setting queriesStartInColliders); triggers
// count when the project's queriesHitTriggers is set.
class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static RaycastHit2D Raycast(World& world, glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                              uint64_t layerMask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(World& world, glm::vec2 origin, glm::vec2 direction,
                                              float distance = kInfinity, uint64_t layerMask = kAllLayers);
  static RaycastHit2D CircleCast(World& world, glm::vec2 origin, float radius, glm::vec2 direction,
                                 float distance = kInfinity, uint64_t layerMask = kAllLayers);
  // Every collider the sweep touches, once each, nearest first.
  static std::vector<RaycastHit2D> CircleCastAll(World& world, glm::vec2 origin, float radius, glm::vec2 direction,
                                                 float distance = kInfinity, uint64_t layerMask = kAllLayers);
  static Collider2D* OverlapCircle(World& world, glm::vec2 center, float radius, uint64_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(World& world, glm::vec2 center, float radius,
                                                   uint64_t layerMask = kAllLayers);
  static Collider2D* OverlapPoint(World& world, glm::vec2 point, uint64_t layerMask = kAllLayers);

  // Pushes transforms moved by hand to their bodies now instead of at the next step.
  static void SyncTransforms(World& world);
  static glm::vec2 gravity(World& world);
  static void SetGravity(World& world, glm::vec2 gravity);
};

}  // namespace rw
