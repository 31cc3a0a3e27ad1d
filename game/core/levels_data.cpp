/*
 * Maps the saved level number to a scene number for a game with a plain count of levels.
 */
#include "game/core/levels_data.h"

#include "engine/assets/field_codec.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "game/save/save_config.h"

namespace rw {

RW_REGISTER_ASSET(LevelsDATA);

void LevelsDATA::Fields(FieldVisitor& v) { v("levelAmount", levelAmount); }

int LevelsDATA::LastLevel() const { return PlayerPrefs::GetInt(SaveConfig::LAST_LEVEL, 1); }
void LevelsDATA::SetLastLevel(int level) { PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, level); }

int LevelsDATA::LastScene() const {
  const int level = LastLevel();
  if (level <= levelAmount) return level;
  // The upper bound is exclusive: with 5 levels, level 6 draws from 1 to 4.
  return levelAmount > 1 ? Random::Range(1, levelAmount) : 1;
}

}  // namespace rw
