#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rw {

enum class SystemLanguage { Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, French, German, Spanish, Russian };

// What the operating system gives the game: folders, language, links, quitting.
class Platform {
 public:
  // `override` when given (--save), else $XDG_DATA_HOME/ropewalk, else ~/.local/share/ropewalk. Created if missing.
  static std::filesystem::path UserDataFolder(const std::filesystem::path& override = {});
  // The same folder, neither created nor checked.
  static std::filesystem::path UserDataPath(const std::filesystem::path& override = {});
  // From LC_ALL, LC_MESSAGES or LANG, in that order ("zh_TW.UTF-8" is ChineseTraditional).
  static SystemLanguage DeviceLanguage();
  static SystemLanguage LanguageOfLocale(std::string_view locale);
  // Opens a web link or a mailto: link with the desktop's handler; false when none took it.
  static bool OpenURL(const std::string& url);
  // Starts a mail to `address` with `subject` (a mailto: link through OpenURL).
  static bool OpenMail(const std::string& address, const std::string& subject);
  // The operating system's name and release ("Linux 6.1.0").
  static std::string SystemDescription();
  // Replaces the desktop's handler (tests record the links instead); an empty one restores it.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  // Asks the run to end after this frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
  static inline UrlOpener urlOpener_;
};

}  // namespace rw
