/*
 * Loads sprites through a world's assets and checks their sizes, pixels and shared images. One
 * test rasterises a vector picture at several scales; the other writes a sheet and two atlas
 * descriptions to a temporary directory, then loads one that fits and one that does not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/base/asset_error.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_image.h"
#include "support/temp_dir.h"

namespace rw::test {
namespace {

TEST(Sprite, SvgRasterisesAtTheScaleAsked) {
  World world({RW_DATA_DIR});
  auto crate = Assets::Of(world).Load<Sprite>("art/demo/crate");
  EXPECT_EQ(crate->naturalSize(), glm::vec2(120, 120));
  EXPECT_FLOAT_EQ(crate->size().x, 1.2f);  // 100 pixels a unit
  for (float scale : {0.5f, 1.0f, 2.0f}) {
    glm::ivec2 size;
    const auto pixels = crate->image->Rasterize(scale, &size);
    EXPECT_EQ(size, glm::ivec2(int(120 * scale), int(120 * scale)));
    // Four bytes a pixel, row by row, so index 3 here is the centre's alpha and index 3 of the
    // whole buffer is the top left corner's.
    const uint8_t* centre = &pixels[(size.y / 2 * size.x + size.x / 2) * 4];
    EXPECT_EQ(centre[3], 255);  // the crate is opaque in the middle
    EXPECT_EQ(pixels[3], 0);    // and clear in its rounded corner
  }
}

TEST(Sprite, AtlasesNameRectanglesOfOneSheetAndRefuseBadOnes) {
  const test::TempDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "art");
  std::filesystem::copy_file(std::filesystem::path(RW_DATA_DIR) / "art/demo/bar.svg", dir / "art/sheet.svg",
                             std::filesystem::copy_options::overwrite_existing);
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before it is loaded. At 50 pixels a unit, 160 pixels make 3.2 units.
  std::ofstream(dir / "good.json") << R"({"image": "art/sheet.svg", "pixelsPerUnit": 50,
      "sprites": [{"name": "left", "rect": [0, 0, 160, 44], "pivot": [0, 0]}, {"name": "right", "rect": [160, 0, 160, 44]}]})";
  // 300 + 64 = 364 runs past the sheet's right edge.
  std::ofstream(dir / "bad.json") << R"({"image": "art/sheet.svg", "sprites": [{"name": "x", "rect": [300, 0, 64, 44]}]})";
  World world({dir});
  auto atlas = Assets::Of(world).Load<SpriteAtlas>("good");
  auto right = atlas->GetSprite("right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->rect, (RectF{160, 0, 160, 44}));
  EXPECT_FLOAT_EQ(right->size().x, 3.2f);
  EXPECT_EQ(right->image, atlas->GetSprite("left")->image);
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
  try {
    Assets::Of(world).Load<SpriteAtlas>("bad");
    ADD_FAILURE() << "a rectangle outside the sheet loaded";
  } catch (const AssetError& e) {
    // The message must point to the faulty entry by its place in the JSON.
    EXPECT_NE(std::string(e.what()).find("/sprites/0/rect"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rw::test
