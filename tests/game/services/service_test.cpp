/*
 * Drives the service singletons through their real files and a scripted ad backend. The analytics
 * tests write records to a temporary folder and read the file back line by line. The others check
 * parameter defaults, video results and the shipped settings. Because the singletons are shared by
 * the whole test program, a test that points one at a folder or a backend detaches it again at the
 * end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "game/services/scripted_ad_backend.h"
#include "game/services/service_settings.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

TEST(Service, DesignEventsAndTokensAreAppendedAsJsonLines) {
  test::TempPrefs prefs;
  auto& analytics = TamzorAnalyticsManager::Instance();
  analytics.ClearRecords();
  // The folder has to be set before Init, because Init itself writes the first record.
  analytics.SetLogFolder(prefs.folder());
  analytics.Init("r7kq2mzx9wpa");
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Stage", "enter", "3", "");
  analytics.LogAttributionEventToken("q8fn2c");
  std::ifstream in(prefs.folder() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Three lines are expected: the start record from Init, then the design event, then the token.
  ASSERT_EQ(lines.size(), 3u);
  // Comparing the whole object also catches an extra or renamed field. The log type is written as
  // the number 32, while the label "3" stays a string.
  EXPECT_EQ(lines[1], (nlohmann::json{{"kind", "design"}, {"logType", 32}, {"category", "Stage"},
                                      {"action", "enter"}, {"label", "3"}, {"value", ""}}));
  EXPECT_EQ(lines[2]["token"], "q8fn2c");
  std::ifstream raw(prefs.folder() / "analytics.jsonl");
  const std::string all((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(all.find("r7kq2mzx9wpa"), std::string::npos) << "the app token is never written out";
  analytics.SetLogFolder({});
}

TEST(Service, ATornLastLineIsNotGluedToTheNextRecord) {
  test::TempPrefs prefs;
  // The temporary stream closes at the end of the statement, so the unfinished line is on disk,
  // without a newline, before Init appends to the file.
  std::ofstream(prefs.folder() / "analytics.jsonl") << R"({"kind": "design", "cat)";
  auto& analytics = TamzorAnalyticsManager::Instance();
  analytics.SetLogFolder(prefs.folder());
  analytics.Init("");
  analytics.Init("");
  std::ifstream in(prefs.folder() / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The torn line stays as it was and each Init adds one line. A blank separator before the second
  // start record would make four.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"kind": "design", "cat)");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["kind"], "start");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["kind"], "start") << "a whole last line adds no blank one";
  analytics.SetLogFolder({});
}

TEST(Service, RemoteParametersFallBackToTheirDefaults) {
  const test::TempDir temp;
  const auto file = temp / "remote_params.json";
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ResortLevel": "on"})", "on"},
      {R"({"ResortLevel": 1})", "off"},
      {"not json", "off"},
  };
  for (auto [content, expected] : cases) {
    std::ofstream(file) << content;
    test::LogCapture log;
    TamzorUtils::LoadRemoteParameters(file);
    // A number where a string is expected counts as no value: 1 gives "off", just as unparsable
    // text does.
    EXPECT_EQ(TamzorUtils::OnlineParametersString(TamzorOnlineParam::ResortLevel), expected) << content;
    EXPECT_EQ(TamzorUtils::OnlineParametersString(TamzorOnlineParam::GET_MOREGAMES), "0");
    // Both contents that fall back must also leave a log entry naming the file, so a bad file can
    // be traced.
    if (std::string(expected) == "off") {
      EXPECT_TRUE(log.Contains(file.string())) << content;
    }
  }
  TamzorUtils::LoadRemoteParameters(file.string() + ".missing");
  EXPECT_FALSE(TamzorUtils::UseResortLevel());
}

TEST(Service, ScriptedVideosGrantOnlyWhatTheScriptSays) {
  auto backend = std::make_shared<ScriptedAdBackend>();
  // The outcomes are used up in order, one per video, so the first request is cancelled and the
  // second succeeds.
  backend->outcomes = {TamzorVideoStatus::CANCEL, TamzorVideoStatus::SUCCESS};
  TamzorAdManager::Instance().SetBackend(backend);
  std::vector<TamzorVideoStatus> seen;
  for (int i = 0; i < 2; ++i)
    TamzorAdManager::Instance().ShowVideo([&](TamzorVideoStatus s) { seen.push_back(s); },
                                          TamzorVideoPlace::Of("SkipOutside"));
  // No frame runs between the requests and this check, so the callbacks must have fired before
  // ShowVideo returned.
  EXPECT_EQ(seen, (std::vector<TamzorVideoStatus>{TamzorVideoStatus::CANCEL, TamzorVideoStatus::SUCCESS}));
  EXPECT_EQ(backend->videos, (std::vector<std::string>{"SkipOutside", "SkipOutside"}));
  TamzorAdManager::Instance().SetBackend(nullptr);
  EXPECT_FALSE(TamzorAdManager::Instance().IsReadyVideo());
}

TEST(Service, BuildSettingsCarryTheTokens) {
  World world({RW_DATA_DIR});
  const ServiceSettings s = ServiceSettings::Load(Assets::Of(world));
  ASSERT_EQ(s.eventTokens.size(), 2u);
  // Checks the lengths alone, so tokens can be replaced without touching the test as long as they
  // keep 6 and 12 characters.
  for (const auto& token : s.eventTokens) EXPECT_EQ(token.size(), 6u);
  EXPECT_EQ(s.appToken.size(), 12u);
}

}  // namespace
}  // namespace rw
