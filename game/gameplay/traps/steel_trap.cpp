/*
 * Swaps the onImage object for the offImage one when tagged prey enters the trigger, then kills
 * the entrant if it implements IKillInterface; touching the floor instead pins the trap's own
 * body.
 */
#include "game/gameplay/traps/steel_trap.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

RW_REGISTER_COMPONENT(SteelTrap);

void SteelTrap::Fields(FieldVisitor& v) {
  v("onImage", onImage);
  v("offImage", offImage);
}

void SteelTrap::Awake() { body_ = GetComponent<Rigidbody2D>(); }

void SteelTrap::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Floor")) {
    // The floor test comes before the isTrigger test, so a trap that has already sprung is still
    // frozen when it lands.
    if (body_) body_->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    return;
  }
  const bool prey = other.CompareTag("Bear") || other.CompareTag("Wolf") || other.CompareTag("Player") ||
                    other.CompareTag("Wendigo");
  if (!prey || isTrigger) return;
  if (onImage) onImage->SetActive(false);
  if (offImage) offImage->SetActive(true);
  // What cannot be killed only sees the jaws close; the trap stays ready for a real victim.
  if (auto* victim = other.GetComponent<IKillInterface>()) {
    victim->Kill();
    isTrigger = true;
  }
}

}  // namespace rw
