#pragma once
#include "game/core/game_interfaces.h"
#include "game/gameplay/traps/danger.h"

namespace rw {

// Spikes that a falling load or a blast removes.
class BreakableSpikes final : public Danger, public IKillInterface {
 public:
  void Kill() override;
};

}  // namespace rw
