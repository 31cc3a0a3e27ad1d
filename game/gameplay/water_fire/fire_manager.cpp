/*
 * Holds the fire list, reports whether each live entry is saved, and publishes the first manager
 * to awake through Instance.
 */
#include "game/gameplay/water_fire/fire_manager.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "game/gameplay/water_fire/fire_source.h"

namespace rw {

RW_REGISTER_COMPONENT(FireManager);

void FireManager::Fields(FieldVisitor& v) { v("fires", fires); }

void FireManager::Awake() {
  if (!Instance)
    Instance = this;
  else if (Instance.Get() != this)
    world().Destroy(gameObject());
}

bool FireManager::CheckAllFireFinished() const {
  // An empty reference is skipped, so a fire that is gone counts as out.
  for (const Ref<FireSource>& fire : fires)
    if (fire && !fire->Saved) return false;
  return true;
}

}  // namespace rw
