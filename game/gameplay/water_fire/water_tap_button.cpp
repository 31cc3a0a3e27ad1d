/*
 * Raises TapTrigEvent when an object carrying a FlushKicker collides with the button; other
 * contacts are ignored, and each new contact raises it again.
 */
#include "game/gameplay/water_fire/water_tap_button.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/traps/flush_kicker.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterTapButton);

void WaterTapButton::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (other && other->GetComponent<FlushKicker>()) TapTrigEvent.Raise();
}

}  // namespace rw
