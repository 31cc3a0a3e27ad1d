/*
 * Finds the Animator on its own object at wake and fires its "Open" trigger when a collider tagged
 * "Player" enters.
 */
#include "game/gameplay/pickups/door.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/physics/collider_2d.h"

namespace rw {

RW_REGISTER_COMPONENT(Door);

void Door::Awake() { anim = GetComponent<Animator>(); }

void Door::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Player") && anim) anim->SetTrigger("Open");
}

}  // namespace rw
