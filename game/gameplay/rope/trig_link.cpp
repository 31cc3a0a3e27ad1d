/*
 * Passes a trigger on to the handler found on trigParent.
 */
#include "game/gameplay/rope/trig_link.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"

namespace rw {

RW_REGISTER_COMPONENT(TrigLink);

void TrigLink::Fields(FieldVisitor& v) { v("trigParent", trigParent); }

void TrigLink::Trigger() {
  GameObject* parent = trigParent.Get();
  if (!parent || relaying_) return;
  auto* target = parent->GetComponent<ITrigerInterface>();
  if (!target) return;
  // Two links that name each other would recurse without end; the second visit returns at the
  // check above.
  relaying_ = true;
  target->Trigger();
  relaying_ = false;
}

}  // namespace rw
