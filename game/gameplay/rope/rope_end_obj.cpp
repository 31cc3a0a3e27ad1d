/*
 * Resolves the transform a new rope is tied to, falling back to the object's own transform.
 */
#include "game/gameplay/rope/rope_end_obj.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(RopeEndObj);

void RopeEndObj::Fields(FieldVisitor& v) { v("ropeEnd", ropeEnd); }

Transform* RopeEndObj::GetRopeEnd() const { return ropeEnd ? ropeEnd.Get() : &transform(); }

}  // namespace rw
