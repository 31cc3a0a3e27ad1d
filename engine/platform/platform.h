#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rw {

enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, French, German, Spanish, Russian };

// What the operating system gives the game: folders, language, links, quitting.
class Platform {
 public:
  // `override` when given (--save), else $XDG_DATA_HOME/ropewalk, else ~/.local/share/ropewalk. Created if missing.
  static std::filesystem::path UserDataFolder(const std::filesystem::path& override = {});
  // From LC_ALL, LC_MESSAGES or LANG, in that order ("zh_TW.UTF-8" is ChineseTraditional).
  static SystemLanguage DeviceLanguage();
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  // Opens a web link or a mailto: link with the desktop's handler; false when none took it.
  static bool OpenURL(const std::string& url);
  // Asks the run to end after this frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace rw
