/*
 * Sends trigger and collision contacts through one test for fire, which flares up the fire and
 * starts a delayed loss of the level.
 */
#include "game/gameplay/water_fire/oil.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/game_manager.h"
#include "game/gameplay/water_fire/fire_source.h"

namespace rw {

RW_REGISTER_COMPONENT(Oil);

void Oil::OnTriggerEnter2D(Collider2D& other) { Meet(other.gameObject()); }

void Oil::OnCollisionEnter2D(const Collision2D& collision) {
  if (GameObject* other = collision.gameObject.Get()) Meet(*other);
}

void Oil::Meet(GameObject& other) {
  if (!other.CompareTag("Fire")) return;
  if (auto* fire = other.GetComponent<FireSource>()) fire->Lost();
  // Starts for an object tagged Fire even if it has no FireSource.
  StartRoutine(LoseLater());
}

Routine Oil::LoseLater() {
  co_await WaitForSeconds(kLoseDelay);
  // Looked up after the wait, so a manager that went away in the meantime is skipped.
  if (GameManager* game = GameManager::Instance.Get()) game->Lost();
}

void Oil::Kill() { world().Destroy(gameObject()); }

}  // namespace rw
