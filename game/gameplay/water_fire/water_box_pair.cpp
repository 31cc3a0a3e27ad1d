/*
 * Lists a pair's id and object by name for the field visitor.
 */
#include "game/gameplay/water_fire/water_box_pair.h"

#include "engine/assets/field_codec.h"

namespace rw {

void WaterBoxPair::Fields(FieldVisitor& v) {
  v("id", id);
  v("skinObj", skinObj);
}

}  // namespace rw
