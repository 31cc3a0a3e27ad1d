/*
 * Loads one language's table and atlas into static storage and answers lookups by key. Awake picks
 * the language from the override or the device, and ChangeLanguage then fills the table, replaces
 * the atlas and raises the event last, so that listeners read the new content. The override is
 * read when a start picks its language, so it has to be set before Awake to count there.
 */
#include "game/localization/language_manager.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_atlas.h"
#include "game/debug/debug_helper.h"

namespace rw {

RW_REGISTER_COMPONENT(LanguageManager);

LanguageManager& LanguageManager::_instance(World& world) {
  if (LanguageManager* live = instance.Get()) return *live;
  if (auto* found = world.FindObjectOfType<LanguageManager>(true)) return *found;
  GameObject& go = world.CreateObject("LanguageManager");
  return go.AddComponent<LanguageManager>();
}

void LanguageManager::SetOverride(std::string_view language) {
  if (language.empty())
    override_.clear();
  else if (language == "zh" || language == KEY_CN)
    override_ = KEY_CN;
  else if (language == "en" || language == KEY_EN)
    override_ = KEY_EN;
  else
    throw std::invalid_argument("language \"" + std::string(language) + "\": expected zh or en");
}

std::string LanguageManager::StartLanguage() {
  if (!override_.empty()) return override_;
  switch (Platform::DeviceLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return KEY_CN;
    default:
      return KEY_EN;
  }
}

void LanguageManager::Awake() {
  MonoSingleton::Awake();
  // A second manager that is not the registered instance stops here, or it would reload the shared
  // table and raise the event again.
  if (instance.Get() != this) return;
  currentLanguage = StartLanguage();
  ChangeLanguage(currentLanguage);
}

void LanguageManager::OnDestroy() {
  // The atlas is an asset of this world; it must not outlive it in a static.
  if (instance.Get() == this) languageAtlas.reset();
}

void LanguageManager::ChangeLanguage(const std::string& LanguageKey) {
  LoadTable(LanguageKey);
  LoadAtlas(LanguageKey);
  OnLanguageChangedEvent.Raise(LanguageKey);
}

void LanguageManager::LoadTable(const std::string& LanguageKey) {
  // Cleared before anything can fail, so a missing or oversized file leaves an empty table rather
  // than the previous language's texts.
  languageDataDic.clear();
  const std::string path = "Language/" + LanguageKey + ".txt";
  Assets& assets = Assets::Of(world());
  if (!assets.Exists(path)) {
    DebugHelper::LogError("LoadTargetLanguage  failed!!!!!  LanguageKey = " + LanguageKey);
    ReportTable(path, "file not found; the texts show their keys");
    return;
  }
  std::ifstream in(assets.Resolve(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (text.str().size() > kMaxTableBytes) {
    ReportTable(path, "larger than " + std::to_string(kMaxTableBytes) + " bytes; the texts show their keys");
    return;
  }
  if (const std::string problem = ReadTable(text.str()); !problem.empty())
    ReportTable(path, problem + "; texts without a line show their keys");
}

// One line per load on the platform log (stderr), beside the game's own debug channel.
void LanguageManager::ReportTable(const std::string& path, const std::string& problem) {
  Log::Error("{}: {}", path, problem);
}

void LanguageManager::LoadAtlas(const std::string& LanguageKey) {
  const std::string path = "Language/Atlas/" + LanguageKey;
  Assets& assets = Assets::Of(world());
  // Assigning null for a missing atlas drops the previous language's pictures; GetSpriteByKey then
  // returns null.
  languageAtlas = assets.Exists(path + ".json") ? assets.Load<SpriteAtlas>(path) : nullptr;
}

std::string LanguageManager::ReadTable(std::string_view text) {
  std::string problem;
  for (size_t number = 1; !text.empty(); ++number) {
    // Without a closing newline, end is npos: substr takes the whole rest and text becomes empty,
    // which ends the loop.
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const bool blank = line.empty() || line == "\r";
    if (problem.empty() && !blank && (line.find('|') == std::string_view::npos || line.front() == '|'))
      problem = "line " + std::to_string(number) + ": expected key|text";
    // Each field but the last names the field after it: "a|b|c" gives a -> b and b -> c.
    for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
      const std::string_view key = line.substr(0, bar);
      line = line.substr(bar + 1);
      // try_emplace leaves an existing key alone. ReadTable itself does not clear the table, so
      // entries from an earlier call win too.
      languageDataDic.try_emplace(std::string(key), std::string(line.substr(0, line.find('|'))));
    }
  }
  return problem;
}

std::string LanguageManager::TextOf(std::string_view key) {
  const LanguageManager* manager = instance.Get();
  // A key missing from the table is also logged by GetLangeageByKey before it comes back as the
  // text.
  return manager ? manager->GetLangeageByKey(key).value_or(std::string(key)) : std::string(key);
}

std::optional<std::string> LanguageManager::GetLangeageByKey(std::string_view key) const {
  auto it = languageDataDic.find(key);
  if (it == languageDataDic.end()) {
    DebugHelper::Log("<color=red>" + std::string(key) + "is Not Exit inlanguageDataDic </color>");
    return std::nullopt;
  }
  return it->second;
}

std::shared_ptr<Sprite> LanguageManager::GetSpriteByKey(std::string_view key) const {
  return languageAtlas ? languageAtlas->GetSprite(key) : nullptr;
}

}  // namespace rw
