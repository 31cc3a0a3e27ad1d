/*
 * Rasterizes labels straight to bitmaps and judges them by where the ink lies, without comparing
 * exact pixels. One test checks that Chinese and Latin glyphs are drawn, differ from each other
 * and are cached. The other counts bands of ink as lines of text, with and without wrapping. Ink
 * means an alpha above 128, which leaves out faint edge pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "support/ui_scene.h"

namespace rw {
namespace {

// Columns of the bitmap that hold any ink.
int InkColumns(const UiBitmap& b, int fromX = 0, int toX = -1) {
  // A negative toX stands for the right edge. The end is exclusive and neither bound is clamped,
  // so callers must stay inside the bitmap.
  if (toX < 0) toX = b.width;
  int columns = 0;
  for (int x = fromX; x < toX; ++x)
    for (int y = 0; y < b.height; ++y)
      if (b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3] > 128) {
        // Leaves the column at its first inked pixel, so each column counts once however much ink
        // it holds.
        ++columns;
        break;
      }
  return columns;
}

TEST(UiText, DrawsChineseAndLatinGlyphs) {
  auto font = Font::Default();
  // Ends the test here, because the next line already uses the font.
  ASSERT_TRUE(font) << "the system font is missing";
  for (char32_t c : {U'A', U'z', U'中', U'关', U'绳'}) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<int>(c);

  test::UiScene s;
  GameObject& go = s.world.CreateObject("Label", &s.canvas->transform());
  auto& text = go.AddComponent<Text>();
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleLeft;
  text.SetText("中文关卡 Level");
  auto bitmap = text.Rasterize({600, 60}, 1);
  ASSERT_TRUE(bitmap);
  const int half = bitmap->width / 2;
  // Four full-width characters at size 40 take about 160 columns. The second window starts at 180
  // to stay clear of them.
  EXPECT_GT(InkColumns(*bitmap, 0, 160), 80) << "Chinese glyphs on the left";
  EXPECT_GT(InkColumns(*bitmap, 180, half), 40) << "Latin glyphs after them";

  // Different characters give different ink, so no glyph fell back to one missing-glyph box.
  text.SetText("中");
  const std::vector<uint8_t> zhong = text.Rasterize({60, 60}, 1)->rgba;
  text.SetText("关");
  EXPECT_NE(text.Rasterize({60, 60}, 1)->rgba, zhong);
  // Both characters have been drawn at this size by now, so drawing them together must not add a
  // cache entry.
  const size_t glyphs = font->cachedGlyphs();
  text.SetText("中关");
  text.Rasterize({120, 60}, 1);
  EXPECT_EQ(font->cachedGlyphs(), glyphs) << "glyphs drawn once are kept";
}

TEST(UiText, WrapsAndAligns) {
  test::UiScene s;
  auto& text = s.world.CreateObject("Label", &s.canvas->transform()).AddComponent<Text>();
  text.fontSize = 30;
  struct Case {
    const char* text;
    HorizontalWrapMode wrap;
    int minRows;  // rows of ink bands
    int maxRows;
  } cases[] = {
      {"one two three four five six seven", HorizontalWrapMode::Wrap, 3, 6},
      {"一二三四五六七八九十一二三四五六", HorizontalWrapMode::Wrap, 3, 6},
      {"one two three four five six seven", HorizontalWrapMode::Overflow, 1, 1},
  };
  for (const Case& c : cases) {
    text.horizontalOverflow = c.wrap;
    // The box is only 40 high, room for about one line of size 30, so further lines show up only
    // if they may overflow.
    text.verticalOverflow = VerticalWrapMode::Overflow;
    // The Chinese text has no spaces to break at. About six characters of 30 fit into 200, so its
    // 16 characters need three lines.
    text.SetText(c.text);
    auto b = text.Rasterize({200, 40}, 1);
    ASSERT_TRUE(b);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < b->height; ++y) {
      bool ink = false;
      for (int x = 0; x < b->width && !ink; ++x) ink = b->rgba[(static_cast<size_t>(y) * b->width + x) * 4 + 3] > 128;
      // Counts only the step from a blank row to an inked one, so a run of inked rows is one band.
      // A blank row inside a line would start another band, and the upper limits leave room for
      // that.
      bands += ink && !inBand;
      inBand = ink;
    }
    EXPECT_GE(bands, c.minRows) << c.text;
    EXPECT_LE(bands, c.maxRows) << c.text;
  }
}

}  // namespace
}  // namespace rw
