/*
 * Checks two debug tools: the panel that jumps to a level picked by area and number, and the label
 * that shows the frame rate. The panel cases build a fresh catalogue, press the button and read
 * the outcome from the error text, the LevelManager and the GameManager. The frame rate test feeds
 * frames of a known length and reads the label's text and colour.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/debug/pdt_fps.h"
#include "game/debug/debug_panel.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

// Scene names are the id and a number from 1: Area("1", 20) lists 1_1 to 1_20.
LevelData Area(const std::string& id, int scenes) {
  LevelData area;
  area.Id = id;
  for (int i = 1; i <= scenes; ++i) area.SceneList.push_back(id + "_" + std::to_string(i));
  return area;
}

TEST(DebugPanel, JumpsToAnAuthoredLevelOrSaysThereIsNone) {
  struct Case {
    std::string area, typed;
    std::string error;  // empty: the level loads
    int lastLevel;      // LastLevel afterwards
    std::string currentArea;
  };
  // LastLevel counts through the areas in order, so level 3 of area 2 is 20 + 3 = 23. A refused
  // jump leaves the starting values 7 and "2"; 0 and 21 lie just outside area 1's range of 1 to
  // 20.
  const Case cases[] = {
      {"1", "0", "不存在的关卡0", 7, "2"},
      {"1", "21", "不存在的关卡21", 7, "2"},
      {"9", "1", "不存在的关卡1", 7, "2"},
      {"1", "5", "", 5, "1"},
      {"2", "3", "", 23, "2"},
  };
  for (const Case& c : cases) {
    test::TempPrefs prefs;
    // The instance is shared, so without a reset a case would start from the levels and progress
    // of the one before.
    LevelManager::ResetInstance();
    World world({RW_DATA_DIR});
    GameManager& game = world.CreateObject("Interface").AddComponent<GameManager>();
    LevelManager& levels = LevelManager::Instance();
    levels.levelDataList = {Area("1", 20), Area("2", 25)};
    // The dictionary points into levelDataList, so the list must be filled first and not grow
    // afterwards, or the pointers would dangle.
    levels.levelDataDic = {{"1", &levels.levelDataList[0]}, {"2", &levels.levelDataList[1]}};
    levels.SetCurrentArea("2");
    levels.SetLastLevel(7);

    GameObject& root = world.CreateObject("DebugPanel");
    // Kept inactive until the widgets are wired; the area options are expected as soon as the root
    // is activated.
    root.SetActive(false);
    auto& panel = root.AddComponent<DebugPanel>();
    panel.dropDown = &world.CreateObject("Area", &root.transform()).AddComponent<Dropdown>();
    panel.input = &world.CreateObject("Level", &root.transform()).AddComponent<InputField>();
    panel.errorText = &world.CreateObject("Error", &root.transform()).AddComponent<Text>();
    panel.goBtn = &world.CreateObject("Go", &root.transform()).AddComponent<Button>();
    root.SetActive(true);
    ASSERT_EQ(panel.dropDown->options, (std::vector<std::string>{"1", "2"}));
    // The catalogue has no area 9; adding it by hand makes an unknown area selectable.
    panel.dropDown->AddOptions({"9"});
    for (int i = 0; i < 3; ++i)
      if (panel.dropDown->options[i] == c.area) panel.dropDown->SetValue(i);
    panel.input->SetText(c.typed);
    panel.goBtn->Press();

    const std::string label = c.area + "/" + c.typed;
    EXPECT_EQ(panel.errorText->text(), c.error) << label;
    EXPECT_EQ(game.loading(), c.error.empty()) << label;
    EXPECT_EQ(root.activeSelf(), !c.error.empty()) << label;
    EXPECT_EQ(levels.LastLevel(), c.lastLevel) << label;
    EXPECT_EQ(levels.CurrentArea(), c.currentArea) << label;
  }
  LevelManager::ResetInstance();
}

TEST(PDT_FPS, RedBelowTenYellowBelowThirtyGreenFromThirty) {
  // Both limits are tried from just below and at the value itself: 10 is already yellow and 30
  // already green.
  const std::pair<float, Color> cases[] = {
      {0, PDT_FPS::kRed},       {9.99f, PDT_FPS::kRed},  {10, PDT_FPS::kYellow},
      {29.99f, PDT_FPS::kYellow}, {30, PDT_FPS::kGreen}, {144, PDT_FPS::kGreen},
  };
  for (auto [fps, color] : cases) EXPECT_EQ(PDT_FPS::ColorFor(fps), color) << fps;
}

TEST(PDT_FPS, ShowsTheAverageRateOfEachInterval) {
  World world;
  GameObject& object = world.CreateObject("Fps");
  auto& text = object.AddComponent<Text>();
  object.AddComponent<PDT_FPS>();
  // Twelve frames of 1/20 s make 0.6 s, so an interval must have closed by then.
  for (int i = 0; i < 12; ++i) world.Frame(1.0 / 20);
  EXPECT_EQ(text.text(), "20.00 FPS");
  EXPECT_EQ(text.color, PDT_FPS::kYellow);
  world.time().timeScale = 0;
  // At timeScale 0 scaled time stands still, so the rate has to come from unscaled time.
  for (int i = 0; i < 12; ++i) world.Frame(1.0 / 8);
  EXPECT_EQ(text.text(), "8.00 FPS") << "a paused game still counts its frames";
  EXPECT_EQ(text.color, PDT_FPS::kRed);
}

}  // namespace
}  // namespace rw
