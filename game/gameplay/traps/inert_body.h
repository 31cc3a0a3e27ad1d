#pragma once

namespace rw {

class GameObject;

// What spent objects do to lie still: no collisions, no motion.
struct InertBody {
  // Stops the object's body (velocity and spin 0); `kinematic` also takes it out of gravity.
  static void Stop(GameObject& object, bool kinematic);
  // Switches the object's collider off and stops its body.
  static void Freeze(GameObject& object, bool kinematic);
};

}  // namespace rw
