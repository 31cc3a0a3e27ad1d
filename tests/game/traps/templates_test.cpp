/*
 * Walks the pickup and trap template folders on disk and builds each entry in one shared world, so
 * a new template is covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace rw::test {
namespace {

// Every template of the gameplay folders builds, and every picture it names loads.
TEST(GameplayTemplates, EachBuildsWithItsPictures) {
  World world({RW_DATA_DIR});
  int built = 0;
  for (const char* folder : {"templates/pickups", "templates/traps"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RW_DATA_DIR) / folder)) {
      const std::string path = std::string(folder) + "/" + entry.path().stem().string();
      // Stays null when Instantiate throws, so a broken template is reported and the loop goes on.
      GameObject* go = nullptr;
      EXPECT_NO_THROW(go = &Assets::Of(world).Instantiate(path)) << path;
      if (!go) continue;
      ++built;
      for (SpriteRenderer* picture : go->GetComponentsInChildren<SpriteRenderer>(true))
        EXPECT_TRUE(picture->sprite) << path << ": " << picture->gameObject().name;
    }
  }
  // Without this, empty folders would pass with nothing checked.
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace rw::test
