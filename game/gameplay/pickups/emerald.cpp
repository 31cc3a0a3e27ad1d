/*
 * Moves the gem onto its socket, starts the FloatingPlanks and the Elevator found on targetObj,
 * and finishes with the glows; without a targetObj only the gem's own show runs.
 */
#include "game/gameplay/pickups/emerald.h"

#include "engine/assets/field_codec.h"
#include "game/gameplay/traps/elevator.h"
#include "game/gameplay/water_fire/floating_planks.h"

namespace rw {

RW_REGISTER_COMPONENT(Emerald);

void Emerald::Trigger(Transform& trigger) {
  MoveToTrigger(trigger);
  if (targetObj) {
    if (auto* planks = targetObj->GetComponent<FloatingPlanks>()) planks->SetEnabled(true);
    if (auto* elevator = targetObj->GetComponent<Elevator>()) elevator->StartMove();
  }
  FinishTrigger();
}

}  // namespace rw
