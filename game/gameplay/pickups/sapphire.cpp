/*
 * Tweens targetObj along one axis, either to targetPoint's coordinate or by distance, then plays
 * the sound, parents the gem to its socket and starts the glows. The move runs on after Trigger
 * returns.
 */
#include "game/gameplay/pickups/sapphire.h"

#include "engine/assets/field_codec.h"
#include "engine/tween/transform_tweens.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_ENUM_NAMES(Sapphire::MoveType, "Horizontal", "Vertical");
RW_REGISTER_COMPONENT(Sapphire);

void Sapphire::Fields(FieldVisitor& v) {
  // Without this call targetObj and targetGem would not be visited.
  Gem::Fields(v);
  v("loopType", loopType);
  v("distance", distance);
  v("targetPoint", targetPoint);
  v("speed", speed);
  v("curve", curve);
}

void Sapphire::Trigger(Transform& trigger) {
  if (targetObj) {
    Transform& target = *targetObj;
    const bool horizontal = loopType == MoveType::Horizontal;
    if (targetPoint) {
      const glm::vec3 to = targetPoint->position();
      (horizontal ? DOMoveX(target, to.x, speed) : DOMoveY(target, to.y, speed)).SetEase(curve);
    } else {
      // A relative move: a distance of 2 from x = 5 ends at 7, and a negative distance goes the
      // other way.
      const glm::vec3 by = horizontal ? glm::vec3(distance, 0, 0) : glm::vec3(0, distance, 0);
      DOBlendableMoveBy(target, by, speed).SetEase(curve);
    }
  }
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayBlueDiamond();
  transform().SetParent(&trigger);
  FinishTrigger();
}

}  // namespace rw
