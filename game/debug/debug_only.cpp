/*
 * Deactivates its own object on enabling unless debugRun is already set.
 */
#include "game/debug/debug_only.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(DebugOnly);

void DebugOnly::OnEnable() {
  if (!debugRun) gameObject().SetActive(false);
}

}  // namespace rw
