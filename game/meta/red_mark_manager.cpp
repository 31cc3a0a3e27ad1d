/*
 * Looks a red mark up in the save under the name SaveManager gives its id.
 */
#include "game/meta/red_mark_manager.h"

#include "game/save/save_manager.h"

namespace rw {

bool RedMarkManager::GetRedMarkByType(RedMarkId redMarkId) const {
  return SaveManager::Instance().RedMarkSave.contains(SaveManager::RedMarkName(redMarkId));
}

}  // namespace rw
