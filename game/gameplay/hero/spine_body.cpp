/*
 * Registers the component and exposes its node reference as a field.
 */
#include "game/gameplay/hero/spine_body.h"

#include "engine/assets/field_codec.h"

namespace rw {

RW_REGISTER_COMPONENT(SpineBody);

void SpineBody::Fields(FieldVisitor& v) { v("bodyNode", bodyNode); }

}  // namespace rw
