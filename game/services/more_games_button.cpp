/*
 * Sets the dot each time the button is enabled and leaves the decision and the click to
 * MoreGameManager; without a dot object the click still works.
 */
#include "game/services/more_games_button.h"

#include "engine/assets/field_codec.h"
#include "game/services/more_game_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(MoreGamesButton);

void MoreGamesButton::Fields(FieldVisitor& v) { v("red", red); }

void MoreGamesButton::OnEnable() {
  if (red) red->SetActive(MoreGameManager::GetInstance(world()).BoolRedPodShow());
}

void MoreGamesButton::OnClick() { MoreGameManager::GetInstance(world()).OnClick(red.Get()); }

}  // namespace rw
