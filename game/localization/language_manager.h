#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/core/mono_singleton.h"

namespace rw {

class Sprite;
class SpriteAtlas;

// Holds the texts and lettered pictures of one language, looked up by key. The device language
// picks the table at start (Chinese for any Chinese locale, English otherwise) unless an override
// was set from the command line.
class LanguageManager : public MonoSingleton<LanguageManager> {
 public:
  static constexpr const char* KEY_CN = "Chinese";
  static constexpr const char* KEY_EN = "English";

  static inline std::string currentLanguage;
  static inline std::map<std::string, std::string, std::less<>> languageDataDic;
  static inline std::shared_ptr<SpriteAtlas> languageAtlas;
  static inline Event<std::string> OnLanguageChangedEvent;

  LanguageManager() { isDontDestroyOnLoad = true; }

  // The live manager, or a new one on an object named "LanguageManager" kept across scenes.
  static LanguageManager& _instance(World& world);

  // "zh" / "Chinese" or "en" / "English" (--lang); empty clears it. Throws on anything else.
  static void SetOverride(std::string_view language);
  // The language a start picks: the override, else the device language.
  static std::string StartLanguage();

  void Awake() override;
  void OnDestroy() override;

  // Loads "Language/<key>" and the atlas "Language/Atlas/<key>", then raises OnLanguageChangedEvent.
  void ChangeLanguage(const std::string& LanguageKey);
  // None (and a line to the debug log) when the key is not in the table.
  std::optional<std::string> GetLangeageByKey(std::string_view key) const;
  // The text of `key` in the live manager's table; the key itself without a manager or an entry.
  static std::string TextOf(std::string_view key);
  // Null when the atlas has no picture of that name.
  std::shared_ptr<Sprite> GetSpriteByKey(std::string_view key) const;

  // Adds the entries of one language file, first definition winning; returns the place of the
  // first malformed line, or empty.
  static std::string ReadTable(std::string_view text);

 private:
  void LoadTable(const std::string& LanguageKey);
  static void ReportTable(const std::string& path, const std::string& problem);
  static constexpr size_t kMaxTableBytes = 4 << 20;
  void LoadAtlas(const std::string& LanguageKey);

  static inline std::string override_;
};

}  // namespace rw
