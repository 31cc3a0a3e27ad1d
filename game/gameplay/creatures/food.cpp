/*
 * Kill changes the object's layer and leaves the object in existence; the rigidbody is optional,
 * and without one there is simply no velocity to clear.
 */
#include "game/gameplay/creatures/food.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/level_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(Food);

void Food::Kill() {
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
  LevelUtils::SetLayerRecursively(gameObject(), LayerMask::NameToLayer(world(), "Dead"), "Dead");
}

}  // namespace rw
