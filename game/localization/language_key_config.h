#pragma once

namespace rw {

// Key names kept with the tables; nothing looks them up yet.
struct LanguageKeyConfig {
  static constexpr const char* GAMEWIN_KEY = "gameWin_key";
  static constexpr const char* GAMEFAILED_KEY = "gameFailed_key";
  static constexpr const char* SKINUNLOCK_KEY = "skinUnlock_key";
  static constexpr const char* GAMENAME_KEY = "gameName_key";
};

}  // namespace rw
