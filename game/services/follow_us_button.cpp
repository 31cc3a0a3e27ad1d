/*
 * Hands a click on to FollowUsView together with the button's own world.
 */
#include "game/services/follow_us_button.h"

#include "engine/assets/field_codec.h"
#include "game/ui/meta/follow_us_view.h"

namespace rw {

RW_REGISTER_COMPONENT(FollowUsButton);

void FollowUsButton::OnClick() { FollowUsView::Show(world()); }

}  // namespace rw
