/*
 * Follows the start of play from stored level to loaded scene, then the transition that moves the
 * player on. LevelsDATA picks the scene number, Loader loads it once its object is active, and
 * TransitionAct advances the area and level through LevelManager. Temporary preferences hold the
 * progress, and frames are stepped by hand.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/level_manager.h"
#include "game/core/levels_data.h"
#include "game/core/loader.h"
#include "game/core/transition_act.h"
#include "game/save/save_config.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

TEST(LevelsDataTest, TheLastSceneIsTheLevelWhileItIsAuthoredElseAnEarlierOne) {
  test::TempPrefs prefs;
  struct Case {
    int amount, level, lo, hi;
  };
  // Past the authored amount an earlier scene is drawn and the last one is left out: 17 scenes at
  // level 40 give 1 to 16. With a single scene, 1 is the only choice.
  for (const Case c : {Case{17, 3, 3, 3}, Case{17, 17, 17, 17}, Case{17, 40, 1, 16}, Case{1, 5, 1, 1}}) {
    LevelsDATA levels;
    levels.levelAmount = c.amount;
    levels.SetLastLevel(c.level);
    // The draw is random, so it is repeated to test the bounds more than once.
    for (int i = 0; i < 20; ++i) {
      const int scene = levels.LastScene();
      EXPECT_GE(scene, c.lo) << c.level;
      EXPECT_LE(scene, c.hi) << c.level;
    }
  }
}

TEST(LoaderTest, LoadsTheSceneOfThePlayersLevelByItsBuildNumber) {
  World probe({RW_DATA_DIR});
  const int amount = Assets::Of(probe).Load<LevelsDATA>("ScriptableObject/LevelsDATA")->levelAmount;
  for (const int level : {3, amount}) {
    SCOPED_TRACE(level);
    test::TempPrefs prefs;
    PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, level);
    World world({RW_DATA_DIR});
    GameObject& go = world.CreateObject("Loader");
    // The object stays inactive until levelsDATA is set, so the loader does not start without its
    // data.
    go.SetActive(false);
    go.AddComponent<Loader>().levelsDATA = Assets::Of(world).Load<LevelsDATA>("ScriptableObject/LevelsDATA");
    go.SetActive(true);
    world.Frame(1.0 / 60);
    EXPECT_EQ(SceneManager::Of(world).activeSceneName(), "level" + std::to_string(level));
  }
  // A build number that belongs to no scene throws.
  EXPECT_THROW(SceneManager::Of(probe).LoadScene(99), std::runtime_error);
}

TEST(TransitionActTest, EachEnablingMovesTheAreaAndTheLevelOnAgain) {
  test::TempPrefs prefs;
  PlayerPrefs::SetInt(SaveConfig::LAST_LEVEL, 8);
  World world({RW_DATA_DIR});
  LevelManager::ResetInstance();
  LevelManager::Instance().Init(Assets::Of(world));
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& act = world.CreateObject("Act", &canvas.transform());
  // The act is kept inactive while its two holders are created and assigned, since enabling it is
  // what starts the transition.
  act.SetActive(false);
  act.AddComponent<RectTransform>();
  auto holder = [&](const char* name) -> RectTransform& {
    GameObject& go = world.CreateObject(name, &act.transform());
    go.SetActive(false);
    return go.AddComponent<RectTransform>();
  };
  auto& transition = act.AddComponent<TransitionAct>();
  transition.previous = holder("Previous");
  transition.next = holder("Next");
  act.SetActive(true);
  auto run = [&] {
    // 180 frames make 3 s, against the 2 s the three phases take.
    for (int i = 0; i < 180; ++i) world.Frame(1.0 / 60);  // 0.5 + 1 + 0.5 s and a margin
  };
  run();
  EXPECT_EQ(LevelManager::Instance().LastLevel(), 9);
  EXPECT_EQ(LevelManager::Instance().CurrentArea(), "2");
  EXPECT_FALSE(transition.enabled()) << "it switches itself off at the end";
  EXPECT_FLOAT_EQ(transition.next->anchoredPosition().y, 0);
  EXPECT_EQ(transition.next->transform().childCount(), 1) << "the new area's background";
  // Enabling it again replays the whole sequence on the same object, so the level goes from 9 to
  // 10 without any new setup.
  transition.SetEnabled(true);
  run();
  EXPECT_EQ(LevelManager::Instance().LastLevel(), 10);
  LevelManager::ResetInstance();
}

}  // namespace
}  // namespace rw
