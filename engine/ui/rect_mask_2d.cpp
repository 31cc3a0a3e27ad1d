/*
 * Only registers the mask; UiOverlay applies it when drawing.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/type_registry.h"

namespace rw {

RW_REGISTER_COMPONENT(RectMask2D);

}  // namespace rw
