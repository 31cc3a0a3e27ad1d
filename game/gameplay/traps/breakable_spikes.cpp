#include "game/gameplay/traps/breakable_spikes.h"

#include "engine/assets/codecs.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(BreakableSpikes);

void BreakableSpikes::Kill() { world().Destroy(gameObject()); }

}  // namespace rw
