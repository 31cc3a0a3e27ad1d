#pragma once

namespace rw {

class GameObject;

// A spent hazard stops touching anything and stays where it is: its collider goes off and its
// body, if it has one, turns kinematic and comes to rest.
void FreezeHazard(GameObject& hazard);

}  // namespace rw
