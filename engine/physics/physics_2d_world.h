#pragma once
#include <memory>

#include "engine/core/world_phases.h"

namespace rw {

class World;
class PhysicsScene;

// The physics phase of a World: made by the first body, collider or query
// (world.system<Physics2DWorld>()), it installs itself in the frame's fixed step.
class Physics2DWorld final : public WorldSystem, public PhysicsPhase {
 public:
  explicit Physics2DWorld(World& world);
  ~Physics2DWorld() override;

  void Simulate(float dt) override;
  void WritePoses() override;
  void DeliverContacts() override;

  int stepCount() const;
  int bodyCount() const;
  PhysicsScene& scene() { return *scene_; }

 private:
  World& world_;
  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace rw
