/*
 * Parents the gem to its socket and, when the world has an object named "Door", plays the sound,
 * the door's animation and its area effect. The open-door and finish events are dispatched whether
 * or not that object is found, and the glows come last.
 */
#include "game/gameplay/pickups/topaz.h"

#include "engine/anim/animation.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_config.h"
#include "game/core/event_manager.h"
#include "game/gameplay/pickups/door_effect.h"

namespace rw {

RW_REGISTER_COMPONENT(Topaz);

void Topaz::Trigger(Transform& trigger) {
  transform().SetParent(&trigger);
  if (GameObject* door = world().Find("Door")) {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayOrangeDiamond();
    if (auto* animation = door->GetComponent<Animation>()) animation->Play();
    // Called directly, so the effect shows here without regard to isStartPlay.
    if (auto* effect = door->GetComponent<DoorEffect>()) effect->StartEffect();
  }
  // Both queued: the hero reads the open door before the finish in the same delivery.
  EventManager::Instance().Dispatch({std::string(EventConfig::TARGET_SETISOPENDOOR), true});
  EventManager::Instance().Dispatch({std::string(EventConfig::TARGET_FINISH)});
  FinishTrigger();
}

}  // namespace rw
