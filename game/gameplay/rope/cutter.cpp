#include "game/gameplay/rope/cutter.h"

#include "engine/assets/codecs.h"

namespace rw {

RW_REGISTER_COMPONENT(Cutter);

}  // namespace rw
