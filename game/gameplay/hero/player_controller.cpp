/*
 * Shifts the object by a fixed step per frame while D or A is held, D winning when both are down,
 * and reports the level as lost on Save if a game manager exists.
 */
#include "game/gameplay/hero/player_controller.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(PlayerController);

void PlayerController::Update() {
  const Input& input = Input::Of(world());
  if (input.GetKey(Key::D))
    transform().Translate(transform().right() * kNudge);
  else if (input.GetKey(Key::A))
    transform().Translate(-transform().right() * kNudge);
}

void PlayerController::Save() {
  Log::Debug("Player saved by a hazard: Lost()");
  if (GameManager* game = GameManager::Instance.Get()) game->Lost();
}

}  // namespace rw
