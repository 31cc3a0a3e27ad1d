/*
 * Replaces a breaking object with short-lived debris, then destroys it; an object without a
 * BreakEffect is simply destroyed.
 */
#include "game/effects/break_effect.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace rw {

RW_REGISTER_COMPONENT(BreakEffect);

void BreakEffect::Fields(FieldVisitor& v) {
  v("debris", debris);
  v("color", color);
  v("offset", offset);
}

void BreakEffect::Break(GameObject& object) {
  World& world = object.world();
  // Breaking an object that is already being destroyed leaves no second debris.
  if (BreakEffect* effect = object.GetComponent<BreakEffect>(); effect && !object.IsDestroying()) {
    GameObject& left = Assets::Of(world).Instantiate(effect->debris);
    // The offset is in the object's local space, so it follows the object's rotation and scale.
    left.transform().SetPosition(object.transform().TransformPoint(glm::vec3(effect->offset, 0)));
    if (Transform* shards = left.transform().Find("Shards"))
      if (auto* ps = shards->gameObject().GetComponent<ParticleSystem>()) ps->startColor = effect->color;
    world.Destroy(left, kDebrisSeconds);
  }
  world.Destroy(object);
}

}  // namespace rw
