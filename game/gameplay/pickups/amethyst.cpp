/*
 * Turns the target about z with an eased tween when triggered, then plays a sound and finishes
 * through the gem base. Without a target only the turn is skipped.
 */
#include "game/gameplay/pickups/amethyst.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(Amethyst);

void Amethyst::Fields(FieldVisitor& v) {
  Gem::Fields(v);
  v("angle", angle);
  v("speed", speed);
  v("curve", curve);
}

void Amethyst::Trigger(Transform& trigger) {
  MoveToTrigger(trigger);
  if (targetObj) {
    Transform& target = *targetObj;
    const glm::vec3 euler = target.localEulerAngles();
    // The end angle may pass 360: from 300 with angle 90 it is 390, still a forward turn of 90.
    DOLocalRotate(target, euler + glm::vec3(0, 0, angle), speed, RotateMode::FastBeyond360).SetEase(curve);
  }
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayPurpleDiamond();
  FinishTrigger();
}

}  // namespace rw
