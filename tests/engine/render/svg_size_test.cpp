/*
 * Checks that a picture's size can be read from the text of its root element, without rasterising.
 * The first test feeds root elements to SvgDocumentSize, the second compares declared and
 * rasterised sizes over the art directory, and the third covers files whose size cannot be read
 * from the text.
 */
#include "engine/render/svg_size.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/sprite_image.h"
#include "support/temp_dir.h"

namespace rw::test {
namespace {

// An empty size means that the text alone does not settle it, which leaves the answer to the
// rasteriser.
struct SizeCase {
  const char* name;
  const char* root;
  std::optional<glm::vec2> size;
};

TEST(SvgSize, ReadsTheRootElementsDeclaredSize) {
  // Units convert at 96 pixels an inch, so 1in and 72pt both give 96. A missing side comes from
  // the view box unscaled: width 50 with a 100 x 80 box gives 50 x 80.
  const SizeCase cases[] = {
      {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="44">)", glm::vec2(120, 44)},
      {"pixels and a view box", R"(<svg width="64px" height='32px' viewBox="0 0 8 4">)", glm::vec2(64, 32)},
      {"physical units", R"(<svg width="1in" height="72pt">)", glm::vec2(96, 96)},
      {"view box only", R"(<svg viewBox="-10, 0 300 150">)", glm::vec2(300, 150)},
      {"one side and a view box", R"(<svg width="50" viewBox="0 0 100 80">)", glm::vec2(50, 80)},
      {"attributes over lines", "<svg\n  width=\"10\"\n  height=\"20\"\n>", glm::vec2(10, 20)},
      {"stroke-width is not width", R"(<svg stroke-width="3" viewBox="0 0 5 6">)", glm::vec2(5, 6)},
      {"percentages are the rasteriser's", R"(<svg width="100%" height="100%" viewBox="0 0 5 6">)", std::nullopt},
      {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
      {"not an svg", R"(<html width="5" height="5">)", std::nullopt},
  };
  for (const SizeCase& c : cases) EXPECT_EQ(SvgDocumentSize(c.root), c.size) << c.name;
}

// The declared size must be the size the rasteriser would have reported, for all our art.
TEST(SvgSize, AgreesWithTheRasteriserOnEveryPicture) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(RW_DATA_DIR) / "art")) {
    if (entry.path().extension() != ".svg") continue;
    glm::ivec2 rasterised;
    const auto image = SpriteImage::Load(entry.path());
    image->Rasterize(1, &rasterised);
    EXPECT_EQ(image->naturalSize(), rasterised) << entry.path();
    ++checked;
  }
  // Without this the test would pass on a directory with no pictures in it.
  EXPECT_GT(checked, 100);
}

// Percentages give no declared size, so the 30 x 20 must come from rasterising. A file that is no
// picture fails in Load itself, and the error names the file.
TEST(SvgSize, AnUndeclaredSizeFallsBackToTheRasteriserAndABrokenFileIsAnError) {
  const test::TempDir temp;
  const auto& dir = temp.path();
  std::ofstream(dir / "percent.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%"
      viewBox="0 0 30 20"><rect width="30" height="20" fill="#f00"/></svg>)";
  std::ofstream(dir / "broken.svg") << "not a picture";
  EXPECT_EQ(SpriteImage::Load(dir / "percent.svg")->naturalSize(), glm::ivec2(30, 20));
  try {
    SpriteImage::Load(dir / "broken.svg");
    FAIL() << "a broken picture loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace rw::test
