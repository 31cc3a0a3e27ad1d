/*
 * Gives portals a switch between solid and trigger for the carried object's collider, and ends the
 * object's tweens when it is destroyed.
 */
#include "game/gameplay/traps/transporter.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(Transporter);

void Transporter::Fields(FieldVisitor& v) { v("collider2D", collider2D); }

void Transporter::Awake() {
  if (!collider2D) collider2D = GetComponent<Collider2D>();
}

// Keyed by the transform because that is the target the portals tween.
void Transporter::OnDestroy() { world().system<TweenManager>().Kill(transform()); }

void Transporter::SetTrigger(bool value) {
  if (collider2D) collider2D->SetIsTrigger(value);
}

}  // namespace rw
