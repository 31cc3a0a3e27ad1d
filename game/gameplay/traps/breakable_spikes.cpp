/*
 * Lets a Danger be killed in turn, by handing its whole object to BreakEffect.
 */
#include "game/gameplay/traps/breakable_spikes.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "game/effects/break_effect.h"

namespace rw {

RW_REGISTER_COMPONENT(BreakableSpikes);

void BreakableSpikes::Kill() { BreakEffect::Break(gameObject()); }

}  // namespace rw
