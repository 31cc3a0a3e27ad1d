#pragma once
// The game-wide interfaces: one operation that a component offers and that others look up
// (GetComponent<I>()) on an object they touch.

namespace rw {

class GameObject;
class Transform;

// Hazards, creatures, bombs and sand bags call Kill on what they touch.
struct IKillInterface {
  virtual ~IKillInterface() = default;
  virtual void Kill() = 0;
};

// The hero's jump toward a target or straight up with a force.
struct IJumpInterface {
  virtual ~IJumpInterface() = default;
  virtual void Jump(bool toTarget, GameObject* target, float jumpForce) = 0;
};

// Spelled so: a rope calls it on both of its ends at every accepted cut.
struct ITrigerInterface {
  virtual ~ITrigerInterface() = default;
  virtual void Trigger() = 0;
};

// Water puts out fires; spike traps hand the hero its loss.
struct ISaveInterface {
  virtual ~ISaveInterface() = default;
  virtual void Save() = 0;
};

struct IFlushInterface {
  virtual ~IFlushInterface() = default;
  virtual void Flush() = 0;
};

// The node of a body to which flying weapons stick.
struct ISpineInterface {
  virtual ~ISpineInterface() = default;
  virtual Transform* GetBodyNode() = 0;
};

}  // namespace rw
