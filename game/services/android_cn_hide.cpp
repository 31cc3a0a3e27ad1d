/*
 * Switches its game object off as soon as the component is enabled, so a later activation is
 * undone at once too.
 */
#include "game/services/android_cn_hide.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(AndroidCNHide);

void AndroidCNHide::OnEnable() { gameObject().SetActive(false); }

}  // namespace rw
