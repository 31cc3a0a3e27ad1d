#pragma once
// Interfaces shared across the game. Each is a single operation a component implements; other
// components find it with GetComponent<I>() on whatever they hit or touch.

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

// Spelled so: each cut a rope accepts calls it on the objects at both ends of that rope.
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

// Where on a body a thrown weapon lodges.
struct ISpineInterface {
  virtual ~ISpineInterface() = default;
  virtual Transform* GetBodyNode() = 0;
};

}  // namespace rw
