/*
 * Checks how one scene replaces another: in the background, held back until activation is allowed,
 * and not at all when the new scene cannot be loaded. Scenes are small JSON files in a temporary
 * directory, loaded by path, and the world is searched by name to see what survived.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

// Returns the full path, which serves as the scene's name when loading; the active scene's name is
// then the bare file name.
std::string WriteScene(const test::TempDir& temp, const std::string& name, const std::string& json) {
  return temp.Write(name + ".json", json).string();
}

TEST(SceneManager, BackgroundLoadHoldsUntilAllowedAndKeepsKeptObjects) {
  const test::TempDir temp;
  World world;
  SceneManager::Of(world).LoadScene(WriteScene(temp, "rw_first", R"({"objects": [{"name": "Old"}]})"));
  EXPECT_EQ(SceneManager::Of(world).activeSceneName(), "rw_first");
  GameObject& kept = world.CreateObject("Interface");
  world.DontDestroyOnLoad(kept);
  world.CreateObject("Interface/Child", &kept.transform());

  auto op = SceneManager::Of(world).LoadSceneAsync(WriteScene(temp, "rw_second", R"({"objects": [{"name": "New"}]})"));
  // Set before any frame runs, so the load cannot activate first. It then waits at 0.9 with the
  // old scene still in place.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(world.Find("Old"), nullptr);

  op->allowSceneActivation = true;
  world.Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::Of(world).activeSceneName(), "rw_second");
  EXPECT_EQ(world.Find("Old"), nullptr);
  EXPECT_NE(world.Find("New"), nullptr);
  EXPECT_NE(world.Find("Interface"), nullptr);
  // Keeping an object keeps its children too.
  EXPECT_EQ(kept.transform().childCount(), 1);
}

TEST(SceneManager, MissingOrBrokenSceneKeepsTheCurrentOne) {
  const test::TempDir temp;
  World world;
  SceneManager::Of(world).LoadScene(WriteScene(temp, "rw_here", R"({"objects": [{"name": "Here"}]})"));
  // Neither a missing file nor an unknown component type may unload the scene in place.
  SceneManager::Of(world).LoadScene("no_such_scene");
  SceneManager::Of(world).LoadScene(WriteScene(temp, "rw_broken", R"({"objects": [{"components": [{"type": "Nope"}]}]})"));
  EXPECT_NE(world.Find("Here"), nullptr);
  EXPECT_EQ(SceneManager::Of(world).activeSceneName(), "rw_here");
}

}  // namespace
}  // namespace rw
