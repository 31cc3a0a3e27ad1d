/*
 * Registers the Cutter marker component, which has no behaviour of its own.
 */
#include "game/gameplay/rope/cutter.h"

#include "engine/assets/field_codec.h"

namespace rw {

RW_REGISTER_COMPONENT(Cutter);

}  // namespace rw
