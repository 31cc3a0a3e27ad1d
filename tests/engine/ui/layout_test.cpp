/*
 * Checks how the canvas turns anchors, pivots and sizes into screen rectangles. Layout values are
 * in canvas units with y up, while screenCorners gives pixels with y down, so expected numbers are
 * scaled and flipped. The cases go from the canvas scale to single rectangles and then to a grid
 * that places its children. UpdateLayout is called where a change has to be laid out before it is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "support/ui_scene.h"

namespace rw {
namespace {

TEST(UiLayout, CanvasScalesFromTheReferenceScreen) {
  // Match 0 follows the width and 1 the height. At 1500 x 1334 these ratios are 2 and 1, and a
  // match of 0.5 gives their geometric mean, the square root of 2.
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  } cases[] = {{{750, 1334}, 0, 1}, {{375, 667}, 0, 0.5f}, {{1500, 1334}, 0, 2}, {{1500, 1334}, 1, 1},
               {{1500, 1334}, 0.5f, 1.41421356f}};
  for (const Case& c : cases) {
    test::UiScene s(c.screen);
    s.canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(UiLayout, AnchorsPivotAndTransformPlaceTheRectangle) {
  test::UiScene s({375, 667});  // scale 0.5
  GameObject& corner = s.Panel("TopRight", {-20, -10}, {100, 40});
  auto& rt = *corner.GetComponent<RectTransform>();
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  s.canvas->UpdateLayout();
  auto c = rt.screenCorners();  // bottom-left, top-left, top-right, bottom-right
  // The offset (-20, -10) becomes 10 pixels in from the right and 5 down from the top. The size
  // 100 x 40 becomes 50 x 20, so the bottom edge is at 5 + 20 = 25.
  EXPECT_NEAR(c[2].x, 375 - 10, 1e-3f);
  EXPECT_NEAR(c[2].y, 5, 1e-3f);
  EXPECT_NEAR(c[0].x, 375 - 10 - 50, 1e-3f);
  EXPECT_NEAR(c[0].y, 25, 1e-3f);

  // A stretched rectangle follows the parent's size; a tween moving the Transform moves the anchored position.
  GameObject& bar = s.Panel("Bar", {0, 0}, {-40, 20});
  auto& bt = *bar.GetComponent<RectTransform>();
  bt.SetAnchors({0, 0.5f}, {1, 0.5f});
  // With stretched anchors the size delta is added to the parent's width. The canvas is 375 / 0.5
  // = 750 units wide, which leaves 710.
  EXPECT_NEAR(bt.rect().size.x, 750 - 40, 1e-3f);
  bar.transform().SetLocalPosition({30, 15, 0});
  EXPECT_NEAR(bt.anchoredPosition().x, 30, 1e-3f);
  EXPECT_NEAR(bt.anchoredPosition().y, 15, 1e-3f);
  s.canvas->UpdateLayout();
  EXPECT_NEAR(bar.transform().localPosition().x, 30, 1e-3f) << "layout keeps the moved position";
  bar.transform().SetLocalScale({0.5f, 1, 1});
  c = bt.screenCorners();
  // The object's own scale and the canvas scale both apply: 710 * 0.5 * 0.5 = 177.5 pixels.
  EXPECT_NEAR(c[2].x - c[1].x, (750 - 40) * 0.5f * 0.5f, 1e-3f);
}

TEST(UiLayout, GridPlacesSixCellsPerPageRowByRow) {
  test::UiScene s;
  GameObject& page = s.Panel("Page", {0, 0}, {600, 400});
  auto& grid = page.AddComponent<GridLayoutGroup>();
  grid.cellSize = {180, 180};
  grid.spacing = {30, 20};
  grid.constraintCount = 3;
  grid.childAlignment = TextAnchor::MiddleCenter;
  // The cells are made 10 x 10, so the width of 180 checked below can only come from the grid.
  for (int i = 0; i < 6; ++i) s.Panel("Cell", {0, 0}, {10, 10}, &page);
  s.canvas->UpdateLayout();
  // Block 600 x 380 centred in 600 x 400: the first cell's centre is 90 in and 100 down from the top-left.
  const glm::vec2 expect[6] = {{-210, 100}, {0, 100}, {210, 100}, {-210, -100}, {0, -100}, {210, -100}};
  for (int i = 0; i < 6; ++i) {
    auto& cell = *page.transform().GetChild(i)->gameObject().GetComponent<RectTransform>();
    const auto c = cell.screenCorners();
    // The mean of two opposite corners is the centre. Subtracting the screen centre (375, 667)
    // makes it relative, and the swapped order for y turns it upwards.
    EXPECT_NEAR((c[0].x + c[2].x) / 2 - 375, expect[i].x, 1e-3f) << i;
    EXPECT_NEAR(667 - (c[0].y + c[2].y) / 2, expect[i].y, 1e-3f) << i;
    EXPECT_NEAR(cell.rect().size.x, 180, 1e-3f);
  }
}

}  // namespace
}  // namespace rw
