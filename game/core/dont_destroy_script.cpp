/*
 * On Awake, asks the world to keep this component's object through scene loads.
 */
#include "game/core/dont_destroy_script.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(DontDestroyScript);

void DontDestroyScript::Awake() { world().DontDestroyOnLoad(gameObject()); }

}  // namespace rw
