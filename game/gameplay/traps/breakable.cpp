/*
 * Breaks a board by making the bodies of its two halves dynamic, so that physics takes them over.
 * An Obstacle or Bomb entering the trigger and a call to Kill both start the same routine.
 */
#include "game/gameplay/traps/breakable.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(Breakable);

void Breakable::Fields(FieldVisitor& v) {
  v("leftBoard", leftBoard);
  v("rightBoard", rightBoard);
}

void Breakable::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& go = other.gameObject();
  if (go.CompareTag("Obstacle") || go.CompareTag("Bomb")) StartRoutine(Gragmentation());
}

void Breakable::Kill() { StartRoutine(Gragmentation()); }

Routine Breakable::Gragmentation() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayBrokenBoardSound();
  // A half that is unset or has no body is skipped, and the other is still released.
  for (const Ref<GameObject>& half : {leftBoard, rightBoard})
    if (half)
      if (auto* body = half->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
  co_await NextFrame();
}

}  // namespace rw
