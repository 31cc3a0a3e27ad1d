/*
 * Holds the names under which progress is stored, together with a few numbers that go with them.
 * The strings are part of the save format: if one changes, values already stored under the old
 * name are no longer found. That holds for odd spellings too.
 */
#pragma once

namespace rw {

// Every key the game keeps in the preference store.
struct SaveConfig {
  static constexpr const char* LOGIN = "login";
  // The ids of the unlocked skins run together, one character each.
  static constexpr const char* SKIN_KEY = "skin";
  static constexpr const char* CURRENTSKIN_KEY = "current skin";
  // This key and the next hold list maps, while REDMARK holds a number map; SaveUtil writes and
  // parses the two differently.
  static constexpr const char* NEW_COLLECTION_KEY = "new_collection_key";
  static constexpr const char* NEW_LOCKCOLLECTION_KEY = "new_lockCollection_key";
  static constexpr const char* REDMARK = "redmark";
  static constexpr const char* NEW_USER = "new user";
  static constexpr const char* EVALUATED = "evaluated";
  static constexpr const char* AREA = "area";
  static constexpr const char* LAST_LEVEL = "LastLevel";
  static constexpr const char* SOUND_KEY = "sound_key";
  static constexpr const char* SLOW_MOTION_KEY = "slow_motion_key";
  static constexpr const char* TAP_TO_CUT_KEY = "tap_to_cut_key";
  static constexpr const char* LEVEL_LOAD_TIMES = "Level_load_times";
  static constexpr const char* COLLECTION_KEY = "collection";
  static constexpr const char* COLLECTION_KEY_NEW = "collection_new";
  static constexpr const char* ADS_SHOW_LOAD_TIMES = "Ads_Show_load_tims";

  static constexpr int EVALUATE_SHOW = 5;
  static constexpr int EVALUATE_SHOW2 = 15;
  // Stored under EVALUATED as a marker: SaveManager::Init sets isEvaluated only when the value
  // equals it exactly.
  static constexpr int EVALUATE_MAX = 9999;
  static constexpr int LOAD_TIMES_DEF = 0;
};

}  // namespace rw
