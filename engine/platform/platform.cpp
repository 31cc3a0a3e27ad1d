/*
 * Answers questions about the user's system and hands links to it. Save paths and language come
 * from environment variables; web and mail links both leave through OpenURL, so a custom opener
 * receives either kind.
 */
#include "engine/platform/platform.h"

#include <SDL.h>

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"

namespace rw {

// The first usable choice wins, and a variable that is set but empty counts as missing. Nothing is
// created here; UserDataFolder does that.
std::filesystem::path Platform::UserDataPath(const std::filesystem::path& override) {
  if (!override.empty()) return override;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ropewalk";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/ropewalk";
  return std::filesystem::current_path() / "save";
}

std::filesystem::path Platform::UserDataFolder(const std::filesystem::path& override) {
  const std::filesystem::path folder = UserDataPath(override);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is not an error.
  if (error) throw std::runtime_error("cannot create the save folder " + folder.string() + ": " + error.message());
  return folder;
}

SystemLanguage Platform::LanguageOfLocale(std::string_view locale) {
  // "zh_TW.UTF-8" loses its encoding and becomes "zh_TW", then splits into "zh" and "TW". Without
  // a separator the whole tag is the language and the region is empty.
  const std::string_view tag = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = tag.substr(0, tag.find_first_of("_-"));
  const std::string_view region = tag.size() > language.size() ? tag.substr(language.size() + 1) : "";
  if (language == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") return SystemLanguage::ChineseTraditional;
    if (region == "CN" || region == "SG" || region == "Hans") return SystemLanguage::ChineseSimplified;
    // A missing or unlisted region does not tell which script is used.
    return SystemLanguage::Chinese;
  }
  struct Entry {
    std::string_view code;
    SystemLanguage language;
  };
  static constexpr Entry kLanguages[] = {{"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},
                                         {"ko", SystemLanguage::Korean},  {"fr", SystemLanguage::French},
                                         {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},
                                         {"ru", SystemLanguage::Russian}};
  for (const auto& e : kLanguages)
    if (language == e.code) return e.language;
  return SystemLanguage::Unknown;
}

SystemLanguage Platform::DeviceLanguage() {
  // Values that are unset, empty, "C" or "POSIX" name no language, so the next variable is tried.
  // The first real locale decides, even if it maps to Unknown.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value && std::string_view(value) != "C" &&
                                               std::string_view(value) != "POSIX")
      return LanguageOfLocale(value);
  return SystemLanguage::English;
}

bool Platform::OpenURL(const std::string& url) {
  // An installed opener replaces SDL entirely, and its result is returned as is.
  if (urlOpener_) return urlOpener_(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("OpenURL {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

bool Platform::OpenMail(const std::string& address, const std::string& subject) {
  // Everything but unreserved characters is percent-encoded, so the subject cannot add headers.
  std::string encoded;
  // The unsigned type matters: isalnum is undefined for negative values, and bytes of UTF-8 text
  // would be negative where char is signed. Each byte is encoded separately, so a space becomes
  // %20 and "é" becomes %C3%A9.
  for (unsigned char c : subject) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
      encoded += static_cast<char>(c);
    else
      encoded += fmt::format("%{:02X}", c);
  }
  return OpenURL("mailto:" + address + "?subject=" + encoded);
}

std::string Platform::SystemDescription() {
  utsname name{};
  // If the kernel gives no answer, SDL's platform name stands in, without a release.
  if (uname(&name) != 0) return SDL_GetPlatform();
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace rw
