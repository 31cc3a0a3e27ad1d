/*
 * Checks how the language manager chooses a language, loads its key|text table and atlas, and
 * answers lookups. The manager keeps the table, the atlas, the current language and the override
 * in statics, so a test sets the override first and then calls `_instance(world)`, which does the
 * loading. The fixture resets the override afterwards. Two channels are watched apart from each
 * other: DebugLines hooks the game's debug log, and LogCapture the platform log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "game/debug/debug_helper.h"
#include "game/localization/language_manager.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string, std::less<>>;

// Records what the game sends to its (silent) debug log.
struct DebugLines {
  std::vector<std::pair<DebugHelper::Level, std::string>> lines;
  DebugHelper::Listener previous;
  DebugLines() {
    // The listener captures `this`, so a DebugLines must stay at one address while it is
    // installed. The string_view is copied into a std::string, so a recorded line outlives the
    // call that sent it.
    previous = DebugHelper::SetListener([this](DebugHelper::Level l, std::string_view m) { lines.emplace_back(l, m); });
  }
  // Hands the earlier listener back, so nested scopes have to end in the reverse order of their
  // creation.
  ~DebugLines() { DebugHelper::SetListener(std::move(previous)); }
};

// Sets LC_ALL for one scope.
struct Locale {
  // Stays empty when the variable was not set at all, which the destructor must tell apart from a
  // variable set to some value.
  std::optional<std::string> saved;
  explicit Locale(const char* value) {
    // The value is copied before setenv runs, since that call may overwrite the storage getenv
    // points into.
    if (const char* old = std::getenv("LC_ALL")) saved = old;
    setenv("LC_ALL", value, 1);
  }
  ~Locale() {
    if (saved)
      setenv("LC_ALL", saved->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
};

class LanguageManagerTest : public testing::Test {
 protected:
  // The override is static and outlives the fixture; without this reset a language forced by one
  // test would carry into the next.
  void TearDown() override { LanguageManager::SetOverride(""); }
  // A data folder whose English table holds `text` (no table at all when null).
  fs::path DataWith(const char* text) {
    // Each folder object sits on the heap and belongs to the fixture, so the reference stays valid
    // when the vector grows and the folder lasts until the test ends.
    const test::TempDir& folder = *folders_.emplace_back(std::make_unique<test::TempDir>());
    fs::create_directories(folder / "Language");
    if (text) test::WriteBytes(folder / "Language" / "English.txt", text);
    return folder.path();
  }
  std::vector<std::unique_ptr<test::TempDir>> folders_;
};

TEST_F(LanguageManagerTest, LanguageFilesReadAsWritten) {
  const std::string missing = "LoadTargetLanguage  failed!!!!!  LanguageKey = English";
  struct Case {
    const char* name;
    const char* file;  // null: no file
    // The rows fix the parsing rules. Each field is paired with the one after it, so "a|b|c" gives
    // a=b and b=c. The first text of a repeated key wins, and spaces and carriage returns stay
    // part of the key or text.
    Table table;
    bool errorLine;
    const char* reported = nullptr;  // the one platform log line, naming the file
  } cases[] = {
      {"two fields", "txtStage|Stage\n", {{"txtStage", "Stage"}}, false},
      {"three fields", "a|b|c\n", {{"a", "b"}, {"b", "c"}}, false},
      {"duplicate key", "k|A\nk|B\n", {{"k", "A"}}, false},
      {"carriage returns", "k|A\r\nm|B\r\n", {{"k", "A\r"}, {"m", "B\r"}}, false},
      {"spaces kept, barless line skipped", " k | A \nno bar here\nlast|x", {{" k ", " A "}, {"last", "x"}}, false,
       "Language/English.txt: line 2: expected key|text; texts without a line show their keys"},
      {"empty file", "", {}, false},
      {"missing file", nullptr, {}, true, "Language/English.txt: file not found; the texts show their keys"},
  };
  // Forces English, so the locale of the machine running the test has no influence.
  LanguageManager::SetOverride("en");
  for (const Case& c : cases) {
    World world({DataWith(c.file)});
    // Seeds an entry that no case expects. The comparison below then also shows that loading drops
    // the old table, even when the file is empty or missing.
    LanguageManager::languageDataDic = {{"stale", "left over"}};
    DebugLines debug;
    test::LogCapture log;
    // The first call for a new world loads the language; the repeat at the end of the loop must
    // give back the same object.
    LanguageManager& manager = LanguageManager::_instance(world);
    EXPECT_EQ(LanguageManager::languageDataDic, c.table) << c.name;
    EXPECT_EQ(LanguageManager::currentLanguage, "English") << c.name;
    // Looks at the first line only; the size check that follows rules out further ones.
    const bool sawError = !debug.lines.empty() && debug.lines[0] == std::pair{DebugHelper::Level::Error, missing};
    EXPECT_EQ(sawError, c.errorLine) << c.name;
    EXPECT_EQ(debug.lines.size(), c.errorLine ? 1u : 0u) << c.name;
    if (c.reported)
      EXPECT_EQ(log.lines, std::vector<std::string>{c.reported}) << c.name;
    else
      EXPECT_TRUE(log.lines.empty()) << c.name << ": the debug log never reaches the platform log";
    EXPECT_EQ(&LanguageManager::_instance(world), &manager) << c.name;
  }
}

// Locales starting with zh give Chinese and the others here, Japanese included, give English. A
// set override beats the locale: ja_JP with "zh" still yields Chinese.
TEST_F(LanguageManagerTest, DeviceLanguagePicksTheTableAndTheAtlas) {
  struct Case {
    const char* locale;
    const char* override;
    const char* language;
    const char* stage;
  } cases[] = {
      {"zh_TW.UTF-8", "", "Chinese", "关卡"},  {"zh_CN.UTF-8", "", "Chinese", "关卡"},
      {"zh_HK", "", "Chinese", "关卡"},        {"zh", "", "Chinese", "关卡"},
      {"ja_JP.UTF-8", "", "English", "Stage"}, {"en_US.UTF-8", "", "English", "Stage"},
      {"fr_FR", "", "English", "Stage"},       {"ja_JP.UTF-8", "zh", "Chinese", "关卡"},
      {"zh_TW.UTF-8", "en", "English", "Stage"},
  };
  for (const Case& c : cases) {
    // Locale and override both have to be in place before `_instance` picks the language. The old
    // LC_ALL comes back at the end of each round.
    Locale locale(c.locale);
    LanguageManager::SetOverride(c.override);
    World world({RW_DATA_DIR});
    std::vector<std::string> raised;
    // Subscribed before the manager exists, because the event is raised while it loads. The event
    // is static and the lambda refers to a local of this round, so it is unsubscribed right after.
    const EventId id = LanguageManager::OnLanguageChangedEvent.Subscribe([&](std::string name) { raised.push_back(name); });
    LanguageManager& manager = LanguageManager::_instance(world);
    LanguageManager::OnLanguageChangedEvent.Unsubscribe(id);
    EXPECT_EQ(LanguageManager::currentLanguage, c.language) << c.locale;
    EXPECT_EQ(raised, std::vector<std::string>{c.language}) << c.locale;
    EXPECT_EQ(manager.GetLangeageByKey("txtStage"), c.stage) << c.locale;
    EXPECT_EQ(manager.gameObject().name, "LanguageManager");
    ASSERT_TRUE(LanguageManager::languageAtlas) << c.locale;
    // Maps the loaded atlas back to its asset path, for example Language/Atlas/Chinese.json.
    EXPECT_EQ(Assets::Of(world).PathOf(LanguageManager::languageAtlas.get()),
              std::string("Language/Atlas/") + c.language + ".json")
        << c.locale;
    EXPECT_TRUE(manager.GetSpriteByKey("title")) << c.locale;
  }
}

TEST_F(LanguageManagerTest, AMissingKeyGivesNoneAndADebugLine) {
  LanguageManager::SetOverride("en");
  World world({RW_DATA_DIR});
  LanguageManager& manager = LanguageManager::_instance(world);
  // Installed after the manager has loaded, so only lines from the lookups are counted.
  DebugLines debug;
  EXPECT_EQ(manager.GetLangeageByKey("noSuchKey"), std::nullopt);
  // Counted before the picture lookup, so the single line belongs to the text lookup.
  ASSERT_EQ(debug.lines.size(), 1u);
  EXPECT_EQ(debug.lines[0].second, "<color=red>noSuchKeyis Not Exit inlanguageDataDic </color>");
  EXPECT_EQ(manager.GetSpriteByKey("noSuchPicture"), nullptr);
}

TEST_F(LanguageManagerTest, AnUnknownOverrideIsRefusedByName) {
  try {
    LanguageManager::SetOverride("klingon");
    FAIL() << "accepted an unknown language";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("klingon"), std::string::npos) << e.what();
  }
}

TEST(DebugHelper, EveryEntryPointIsSilent) {
  test::LogCapture log;
  DebugHelper::Log("a");
  DebugHelper::LogWarning("b");
  DebugHelper::LogError("c");
  DebugHelper::LogFormat("{0} {1}", 1, 2);
  DebugHelper::LogWarningFormat("{0} {1} {2}", 1, 2, 3);
  DebugHelper::LogErrorFormat("{0}", "x");
  DebugHelper::LogException(std::runtime_error("d"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(DebugHelper::IsTest());
}

}  // namespace
}  // namespace rw
