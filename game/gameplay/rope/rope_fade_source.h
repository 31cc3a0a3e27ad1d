#pragma once
#include "engine/core/event.h"

namespace rw {

// What a rope end offers when the rope must fade on its own (a water box meeting fire raises
// it). The water box implements it; ropes subscribe their Fade while tied to it.
struct IRopeFadeSource {
  virtual ~IRopeFadeSource() = default;
  virtual Event<>& OnRopeFade() = 0;
};

}  // namespace rw
