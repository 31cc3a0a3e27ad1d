#pragma once
#include "engine/core/component.h"

namespace rw {

// Marks the object that follows the pointer while the player swipes.
class Cutter : public Behaviour {};

}  // namespace rw
