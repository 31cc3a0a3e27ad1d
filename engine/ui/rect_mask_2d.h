#pragma once
#include "engine/core/component.h"

namespace rw {

// Clips the widgets under this rectangle to it, for drawing and for the pointer (a scroll view's viewport).
class RectMask2D final : public Behaviour {};

}  // namespace rw
