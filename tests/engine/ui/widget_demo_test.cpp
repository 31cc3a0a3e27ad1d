/*
 * Loads the WidgetDemo scene into a world with an offscreen device and uses it as a player would.
 * One test looks at rendered pixels, the other clicks, picks and types, then reads the widgets
 * back. Widgets are found by their path in the hierarchy, so renaming an object in the scene
 * breaks these tests. Input is queued first and handled by the next frame, which sets the order of
 * the steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "support/scene.h"
#include "support/ui_scene.h"

namespace rw {
namespace {

struct Demo {
  std::unique_ptr<RenderDevice> device = MakeOffscreenDevice({750, 1334});  // outlives the world
  World world{{RW_DATA_DIR}};
  Demo() {
    world.system<RenderSystem>().Attach(device.get());
    SceneManager::Of(world).LoadScene("WidgetDemo");
  }
  // The result is dereferenced at once, so the path must name something for which ClickPoint finds
  // a point.
  glm::vec2 Centre(const char* path) { return *world.system<EventSystem>().ClickPoint(path); }
  // Press and release go into the same frame, so a widget has to react to a click that is never
  // held.
  void Click(glm::vec2 at) {
    Input::Of(world).Push({InputEvent::Type::PointerDown, at});
    Input::Of(world).Push({InputEvent::Type::PointerUp, at});
    test::RunFrames(world, 1);
  }
  // Share of pixels in a screen box that differ clearly from the box's first pixel.
  float Detail(glm::vec2 centre, glm::vec2 half) {
    // The buffer has to match the size of the device, 750 x 1334 with four bytes per pixel.
    std::vector<uint8_t> rgba(750 * 1334 * 4);
    EXPECT_TRUE(device->ReadPixels(rgba));
    auto at = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * 750 + x) * 4]; };
    const uint8_t* ref = at(static_cast<int>(centre.x - half.x), static_cast<int>(centre.y - half.y));
    // A pixel counts when its red, green and blue differences add up to more than 60; alpha is
    // ignored. The box must lie inside the screen, as the indices are not checked.
    int differ = 0, total = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y)
      for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x, ++total)
        differ += std::abs(at(x, y)[0] - ref[0]) + std::abs(at(x, y)[1] - ref[1]) + std::abs(at(x, y)[2] - ref[2]) > 60;
    return static_cast<float>(differ) / total;
  }
};

TEST(WidgetDemo, DrawsTextAndWidgetsHeadless) {
  Demo d;
  test::RunFrames(d.world, 60);
  const auto out = std::filesystem::path(testing::TempDir()) / "WidgetDemo.png";
  ASSERT_TRUE(d.device->SavePng(out));
  std::printf("screenshot: %s\n", out.c_str());
  // The box is about 600 x 60 pixels, so 0.05 asks for roughly 1800 that stand out from the
  // background.
  EXPECT_GT(d.Detail(d.Centre("Canvas/Title"), {300, 30}), 0.05f) << "the title's glyphs";
  EXPECT_GT(d.Detail(d.Centre("Canvas/PlayBtn/Label"), {90, 20}), 0.05f) << "the play button's label";
  EXPECT_LT(d.Detail(d.Centre("Canvas/Card/Timer/Fill") + glm::vec2(0, -92), {4, 4}), 1.0f);
}

TEST(WidgetDemo, WidgetsAnswerThePointer) {
  Demo d;
  test::RunFrames(d.world, 2);
  auto* sound = d.world.Find("Canvas/Card/SoundToggle")->GetComponent<Toggle>();
  d.Click(d.Centre("Canvas/Card/SoundToggle"));
  // The toggle is on in the scene, so one click turns it off.
  EXPECT_FALSE(sound->isOn());

  auto* area = d.world.Find("Canvas/Card/Area")->GetComponent<Dropdown>();
  d.Click(d.Centre("Canvas/Card/Area"));
  ASSERT_TRUE(area->isShown());
  // The list appears only after the click, and this frame lets it settle before an item is looked
  // up by path.
  test::RunFrames(d.world, 1);
  d.Click(d.Centre("Canvas/Dropdown List/Item 2: 区域 3 冰川"));
  // Options count from 0, so the item numbered 2 is the one whose text says 3.
  EXPECT_EQ(area->value(), 2);
  EXPECT_EQ(area->selectedText(), "区域 3 冰川");
  test::RunFrames(d.world, 1);
  EXPECT_FALSE(area->isShown());

  auto* jump = d.world.Find("Canvas/Card/Jump")->GetComponent<InputField>();
  std::string ended;
  jump->onEndEdit.Subscribe([&](const std::string& t) { ended = t; });
  d.Click(d.Centre("Canvas/Card/Jump"));
  EXPECT_TRUE(jump->isFocused());
  // Typed text goes to the focused field, so the click above has to come first.
  InputEvent typed{InputEvent::Type::Text};
  typed.text = "1a2-34";
  Input::Of(d.world).Push(typed);
  test::RunFrames(d.world, 1);
  // Sent a frame after the text, so the field already holds the typed characters when Return ends
  // the edit.
  Input::Of(d.world).Push({InputEvent::Type::KeyDown, {}, Key::Return});
  test::RunFrames(d.world, 1);
  // Dropping the letter and the minus from 1a2-34 leaves 1234, and the limit of three cuts off the
  // 4.
  EXPECT_EQ(ended, "123") << "digits only, three at most";
  EXPECT_FALSE(jump->isFocused());
}

}  // namespace
}  // namespace rw
