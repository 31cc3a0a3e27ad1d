/*
 * Checks the authored language data against the keys the game names. AllUses gathers those keys
 * from JSON scenes, templates and ScriptableObjects and from literals in the game's source. The
 * first test looks them up in the English and Chinese tables and atlases, and the second compares
 * the key sets of the two tables. The first goes through the manager's static table and override,
 * so it copies the table out and resets the override when done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/world.h"
#include "game/localization/language_key_config.h"
#include "game/localization/language_manager.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

// The parent of this folder also matters: ScanCode expects the game's source in `game` beside it.
const fs::path kData = RW_DATA_DIR;

// Opened in binary so that carriage returns survive for the check in TableOf. A file that cannot
// be opened comes back as an empty string rather than an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where a key is asked for, to name it when it is missing.
struct Uses {
  // Maps a key to the places that name it. Failure messages print just the first place in sorted
  // order.
  std::map<std::string, std::set<std::string>> texts, pictures;
};

// Collects the keys that authored objects and assets name: LangugaeView keys anywhere, skin names,
// collection titles and piece names.
void Collect(const nlohmann::json& j, const std::string& file, bool catalogueNames, Uses& uses) {
  if (j.is_object()) {
    // A view without isImage counts as a text. With key "title" and isImage true, "title" goes
    // into the pictures and is later looked up in the atlas.
    if (j.value("type", "") == "LangugaeView" && j.contains("key")) {
      auto& into = j.value("isImage", false) ? uses.pictures : uses.texts;
      into[j["key"].get<std::string>()].insert(file);
    }
    // Switched on for ScriptableObject only, so a "Name" field in a scene or template is not
    // mistaken for a language key.
    if (catalogueNames)
      for (const char* field : {"Name", "areaName", "treasureName"})
        if (j.contains(field) && j[field].is_string()) uses.texts[j[field].get<std::string>()].insert(file);
    // Goes down into nested values, so a view is found at whatever depth it sits; numbers, strings
    // and the like end the recursion.
    for (const auto& [name, value] : j.items()) Collect(value, file, catalogueNames, uses);
  } else if (j.is_array()) {
    for (const auto& value : j) Collect(value, file, catalogueNames, uses);
  }
}

void ScanJson(const fs::path& folder, bool catalogueNames, Uses& uses) {
  // A folder that does not exist adds no keys; the directory iterator would throw on it.
  if (!fs::exists(folder)) return;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".json")
      Collect(nlohmann::json::parse(ReadFile(entry.path())), fs::relative(entry.path(), kData).string(), catalogueNames,
              uses);
}

// Keys the game's own code asks for by literal.
void ScanCode(const fs::path& folder, Uses& uses) {
  // The raw string needs its own delimiter because the pattern itself contains a parenthesis
  // followed by a quote. Only calls with a literal match, so a key passed through a constant or
  // variable has to be listed in AllUses.
  const std::regex call(R"re(GetLangeageByKey\("([^"]+)"\))re");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = ReadFile(entry.path());
    // The matches point into `text`, which therefore has to stay alive for the whole loop. Group 1
    // is the key between the quotes.
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
      uses.texts[(*m)[1]].insert(entry.path().filename().string());
  }
}

Uses AllUses() {
  Uses uses;
  // Keys entered by hand, independent of what the scans find.
  for (const char* key : {"txtStage", "txtTitle1", "txtTitle2", "txtTitle3", "txtTitle4", LanguageKeyConfig::GAMEWIN_KEY,
                          LanguageKeyConfig::GAMEFAILED_KEY, LanguageKeyConfig::SKINUNLOCK_KEY,
                          LanguageKeyConfig::GAMENAME_KEY})
    uses.texts[key].insert("the game");
  ScanJson(kData / "scenes", false, uses);
  ScanJson(kData / "templates", false, uses);
  ScanJson(kData / "ScriptableObject", true, uses);
  ScanCode(kData.parent_path() / "game", uses);
  return uses;
}

// Returns a copy, so the result stays as it is when the manager later loads a language into the
// same static table.
std::map<std::string, std::string, std::less<>> TableOf(const char* language) {
  LanguageManager::languageDataDic.clear();
  const std::string text = ReadFile(kData / "Language" / (std::string(language) + ".txt"));
  EXPECT_FALSE(text.empty()) << language;
  EXPECT_EQ(text.find('\r'), std::string::npos) << language << ": texts would end in a carriage return";
  EXPECT_EQ(LanguageManager::ReadTable(text), "") << language << ": every line is key|text";
  return LanguageManager::languageDataDic;
}

TEST(LanguageTables, EveryKeyTheGameNamesIsInBothTablesAndAtlases) {
  const Uses uses = AllUses();
  World world({RW_DATA_DIR});
  for (const char* language : {LanguageManager::KEY_EN, LanguageManager::KEY_CN}) {
    const auto table = TableOf(language);
    for (const auto& [key, where] : uses.texts) {
      // A key that is present but has no text fails just like a missing one.
      auto it = table.find(key);
      EXPECT_TRUE(it != table.end() && !it->second.empty())
          << "\"" << key << "\" (named in " << *where.begin() << ") has no text in " << language << ".txt";
    }
    LanguageManager::SetOverride(language);
    LanguageManager& manager = LanguageManager::_instance(world);
    // The world is shared by both rounds, so in the second one `_instance` returns the manager
    // that already exists. This call is what switches it to the other language and its atlas.
    manager.ChangeLanguage(language);
    for (const auto& [key, where] : uses.pictures)
      EXPECT_TRUE(manager.GetSpriteByKey(key))
          << "picture \"" << key << "\" (named in " << *where.begin() << ") is not in Language/Atlas/" << language;
  }
  LanguageManager::SetOverride("");
}

TEST(LanguageTables, BothTablesHoldTheSameKeysOnce) {
  std::map<std::string, std::set<std::string>> keys;
  for (const char* language : {LanguageManager::KEY_EN, LanguageManager::KEY_CN}) {
    // Reads the lines directly instead of through the manager, whose table keeps one text per key
    // and so would hide a repeat.
    std::istringstream lines(ReadFile(kData / "Language" / (std::string(language) + ".txt")));
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
      if (line.find('|') == std::string::npos) continue;
      // A second bar would define a second pair: "a|b|c" also makes b a key.
      EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 1) << language << ": " << line;
      const std::string key = line.substr(0, line.find('|'));
      EXPECT_TRUE(seen.insert(key).second) << language << ": \"" << key << "\" is defined twice";
    }
    keys[language] = seen;
  }
  EXPECT_EQ(keys[LanguageManager::KEY_EN], keys[LanguageManager::KEY_CN]);
}

}  // namespace
}  // namespace rw
