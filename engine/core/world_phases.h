#pragma once

namespace rw {

class World;
struct Time;

// The subsystems World::Frame calls into. Each is installed by its engine folder when the
// world first needs it (a first Rigidbody2D, a first tween, a first Animator, a window).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

class PhysicsPhase {
 public:
  virtual ~PhysicsPhase() = default;
  virtual void Simulate(float dt) = 0;   // transforms moved by hand reach their bodies, then the solver step
  virtual void WritePoses() = 0;         // body poses back to transforms
  virtual void DeliverContacts() = 0;    // enter/stay/exit collected during the step
};

class TickPhase {
 public:
  virtual ~TickPhase() = default;
  virtual void Tick(const Time& time) = 0;
};

class RenderPhase {
 public:
  virtual ~RenderPhase() = default;
  virtual void Render(World& world) = 0;
};

}  // namespace rw
