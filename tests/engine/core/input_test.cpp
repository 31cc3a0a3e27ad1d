/*
 * Runs scripted pointer input against game frames and checks how malformed scripts are reported. A
 * script is parsed from JSON, given a mapping from world points and object names to screen
 * positions, and then handed to the world's Input, which is read after each frame. Parse errors
 * must name both the file and the place in it.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace rw {
namespace {

TEST(Input, ScriptDrivesThePointerOnGameTime) {
  World world;
  auto script = std::make_unique<InputScript>(InputScript::Parse(
      R"([{"t": 0.05, "press": [1, 2]}, {"t": 0.1, "drag": [3, 2]}, {"t": 0.15, "release": true},
          {"t": 0.2, "click": "StartBtn"}, {"t": 0.3, "click": "Ghost"}])",
      "test"));
  // World points are multiplied by 100, so a press at [1, 2] lands on x 100 and the drag to [3, 2]
  // on x 300. A name without a position gives nullopt.
  script->SetMapping([](glm::vec2 w) { return w * 100.f; },
                     [](const std::string& name) -> std::optional<glm::vec2> {
                       if (name == "StartBtn") return glm::vec2(7, 7);
                       return std::nullopt;
                     });
  // Taken before the move, since the script belongs to Input afterwards but is still asked for its
  // missed clicks at the end.
  InputScript* raw = script.get();
  Input::Of(world).SetSource(std::move(script));
  std::vector<std::string> seen;
  // 24 frames cover 0.4 s, past the last action at 0.3 s.
  for (int i = 0; i < 24; ++i) {
    world.Frame(1.0 / 60);
    const Input& in = Input::Of(world);
    if (in.GetMouseButtonDown()) seen.push_back("down " + std::to_string(int(in.mousePosition().x)));
    if (in.GetMouseButtonUp()) seen.push_back("up " + std::to_string(int(in.mousePosition().x)));
    if (in.GetMouseButton() && in.mousePosition().x == 300) seen.push_back("held at 300");
  }
  // Fatal because the checks below index from the end; the five are a press, a hold, a release and
  // both halves of the click.
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen.front(), "down 100");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "held at 300"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "up 300"), seen.end());
  EXPECT_EQ(seen[seen.size() - 2], "down 7");
  EXPECT_EQ(seen.back(), "up 7");
  EXPECT_EQ(raw->missedClicks(), (std::vector<std::string>{"Ghost"}));
}

TEST(Input, BadScriptsNameTheAction) {
  // Paths lead to the faulty value: "/0/press/0" is the x of the first action's press. Columns
  // count from one, so in the last case column 10 is the second comma. 1e308 is a valid double but
  // lies far outside the accepted range.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"t": 1})", "expected a JSON array"},
      {R"([{"press": [1, 2]}])", "/0: expected {\"t\""},
      {R"([{"t": 1, "press": [1]}])", "/0/press: expected [x, y]"},
      {R"([{"t": 1, "press": [1, 2], "release": true}])", "exactly one of"},
      {R"([{"t": 1, "tap": [1, 2]}])", "exactly one of"},
      {R"([{"t": 1, "press": [1e308, 2]}])", "/0/press/0: expected a number within +-1e+06, got 1e+308"},
      {R"([{"t": 1e308, "release": true}])", "/0/t: expected a number within"},
      {R"([{"t": -1, "release": true}])", "/0/t: expected a time of 0 s or later"},
      {R"([{"t": NaN, "release": true}])", "line 1, column 8: not valid JSON"},
      {"[\n {\"t\": 1,, }]", "line 2, column 10: not valid JSON"},
  };
  for (auto [json, expected] : cases) {
    try {
      InputScript::Parse(json, "script.json");
      ADD_FAILURE() << json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("script.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rw
