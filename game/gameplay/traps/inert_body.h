#pragma once

namespace rw {

class GameObject;

// What spent objects do to lie still: no collisions, no motion.
struct InertBody {
  // Switches the object's collider off and stops its body; `kinematic` also takes the body out of gravity.
  static void Freeze(GameObject& object, bool kinematic);
};

}  // namespace rw
