/*
 * Feeds pointer events to small UI scenes and checks which widget, or which collider behind the
 * widgets, reacts. Events are queued with Push and take effect in the next Frame; Click and Drag
 * wrap that pattern. Positions are written in canvas units from the screen centre and turned into
 * pixels by Screen. Callbacks add to counters in the scene structs, so a test can tell one report
 * from two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "support/ui_scene.h"

namespace rw {
namespace {

using test::UiScene;

// Two buttons: "Low" at the centre, "High" to its right, half over it and later in the hierarchy.
struct TwoButtons : UiScene {
  Button* low;
  Button* high;
  int lowClicks = 0, highClicks = 0;
  // In canvas units Low spans x from -100 to 100 and High from 0 to 200. So -60 hits Low alone, 50
  // hits both and 150 hits High alone.
  TwoButtons() : UiScene({375, 667}) {  // half the reference screen: canvas scale 0.5
    low = &Panel("Low", {0, 0}, {200, 100}).AddComponent<Button>();
    high = &Panel("High", {100, 0}, {200, 100}).AddComponent<Button>();
    low->onClick.Subscribe([this] { ++lowClicks; });
    high->onClick.Subscribe([this] { ++highClicks; });
  }
};

TEST(UiEventSystem, ClickReachesOnlyTheTopMostInteractableButton) {
  // A null setup leaves the scene as built. In the rows that change a button, the change is made
  // before the press, so they test who may take the press at all.
  struct Case {
    const char* what;
    glm::vec2 press;  // canvas units from the screen centre
    glm::vec2 release;
    std::function<void(TwoButtons&)> setup;
    int low, high;
  } cases[] = {
      {"centre of the uncovered part", {-60, 0}, {-60, 0}, nullptr, 1, 0},
      {"where both overlap", {50, 0}, {50, 0}, nullptr, 0, 1},
      {"overlap, top one inactive", {50, 0}, {50, 0}, [](TwoButtons& s) { s.high->gameObject().SetActive(false); }, 1, 0},
      {"inactive button", {-60, 0}, {-60, 0}, [](TwoButtons& s) { s.low->gameObject().SetActive(false); }, 0, 0},
      {"not interactable", {-60, 0}, {-60, 0}, [](TwoButtons& s) { s.low->interactable = false; }, 0, 0},
      {"disabled component", {-60, 0}, {-60, 0}, [](TwoButtons& s) { s.low->SetEnabled(false); }, 0, 0},
      {"top one not interactable still covers", {50, 0}, {50, 0}, [](TwoButtons& s) { s.high->interactable = false; }, 0, 0},
      {"released off the button", {-60, 0}, {-60, 200}, nullptr, 0, 0},
      {"pressed on one, released on the other", {-60, 0}, {150, 0}, nullptr, 0, 0},
      {"outside both", {0, 300}, {0, 300}, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    // A new scene for each row keeps counters and disabled buttons from leaking into the next one.
    TwoButtons s;
    if (c.setup) c.setup(s);
    s.Push(InputEvent::Type::PointerDown, s.Screen(c.press));
    s.Frame();
    s.Push(InputEvent::Type::PointerUp, s.Screen(c.release));
    s.Frame();
    EXPECT_EQ(s.lowClicks, c.low) << c.what;
    EXPECT_EQ(s.highClicks, c.high) << c.what;
  }
}

TEST(UiEventSystem, PressInSameFrameAsReleaseClicksOnceAndTintsWhileHeld) {
  TwoButtons s;
  const glm::vec2 at = s.Screen({-60, 0});
  s.Push(InputEvent::Type::PointerDown, at);
  s.Frame();
  EXPECT_TRUE(s.low->pressed());
  EXPECT_EQ(s.low->targetGraphic->tint(), s.low->pressedColor);
  s.Push(InputEvent::Type::PointerUp, at);
  s.Frame();
  EXPECT_EQ(s.low->targetGraphic->tint(), s.low->normalColor);
  // Both events wait in the queue for one frame. The click must come from the events themselves,
  // since the button is already up again when the frame ends.
  s.Push(InputEvent::Type::PointerDown, at);
  s.Push(InputEvent::Type::PointerUp, at);
  s.Frame();
  // One click from the press held over a frame and one from the pair within a single frame.
  EXPECT_EQ(s.lowClicks, 2);
  EXPECT_FALSE(s.world.system<EventSystem>().pointerOverWidget() && Input::Of(s.world).GetMouseButton());
}

TEST(UiEventSystem, ToggleFlipsAndReportsEachChange) {
  UiScene s;
  GameObject& go = s.Panel("Sound", {0, 0}, {120, 60});
  // The mark lies on top of the toggle as its child, so a click at the centre has to find its way
  // to the parent.
  GameObject& check = s.Panel("Check", {0, 0}, {40, 40}, &go);
  auto& toggle = go.AddComponent<Toggle>();
  toggle.graphic.Reset(check.GetComponent<Graphic>());
  std::vector<bool> changes;
  toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  s.Click(s.Screen({0, 0}));
  s.Click(s.Screen({0, 0}));
  toggle.SetIsOnWithoutNotify(false);
  // The toggle starts on, so the first click reports false and the second true. The silent change
  // to false leaves no entry, yet the mark must still be hidden.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.GetComponent<Graphic>()->enabled());
}

// A 600 x 300 viewport over three pages of 600, each with a button in the middle.
struct Pager : UiScene {
  ScrollRect* scroll;
  RectTransform* content;
  int begins = 0, ends = 0, clicks = 0;
  Pager() {
    GameObject& view = Panel("Scroll", {0, 0}, {600, 300});
    view.AddComponent<RectMask2D>();
    GameObject& strip = world.CreateObject("Content", &view.transform());
    content = &strip.AddComponent<RectTransform>();
    // Anchor and pivot at the left middle put the strip's left edge on the viewport's, so an
    // anchored x of 0 shows the first page.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1800, 300});
    for (int i = 0; i < 3; ++i) {
      // Panel places from the middle of its parent, and the strip is 1800 wide: the pages land at
      // -600, 0 and 600.
      GameObject& page = Panel("Page", {300 + 600.0f * i - 900, 0}, {600, 300}, &strip);
      // Keeps the page's own picture from taking presses; its cell button still can.
      page.GetComponent<Image>()->raycastTarget = false;
      Panel("Cell", {0, 0}, {200, 200}, &page).AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
    }
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content.Reset(content);
    scroll->onBeginDrag.Subscribe([this] { ++begins; });
    scroll->onEndDrag.Subscribe([this] { ++ends; });
  }
};

TEST(UiScrollRect, DragMovesNormalisedPositionAndReportsBeginAndEndOnce) {
  Pager s;
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  // 1800 of content in a 600 viewport leaves 1200 to scroll, so a drag of 300 to the left gives
  // 300 / 1200 = 0.25.
  s.Drag(s.Screen({0, 0}), s.Screen({-300, 0}));  // starts on a cell button
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
  EXPECT_EQ(s.begins, 1);
  EXPECT_EQ(s.ends, 1);
  EXPECT_EQ(s.clicks, 0) << "a drag is not a click on the cell under it";
  EXPECT_FALSE(s.scroll->dragging());

  s.Drag(s.Screen({0, 0}), s.Screen({-2000, 0}));  // clamped at the last page
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 1);
  s.scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(s.content->anchoredPosition().x, -600, 1e-3f);  // half of the 1200 hidden
  // At 0.5 the second page fills the viewport, with its cell in the middle. This also shows that
  // an earlier drag does not spoil a later click.
  s.Click(s.Screen({0, 0}));
  EXPECT_EQ(s.clicks, 1);
  s.Click(s.Screen({0, 400}));  // above the viewport: the mask hides the cells there
  EXPECT_EQ(s.clicks, 1);
  // Two drags, two begins: neither the clicks nor the position set from code may report one.
  EXPECT_EQ(s.begins, 2);
}

// Joins the calls into one string, so a single comparison checks both their order and their
// number.
struct MouseProbe final : Component {
  std::string calls;
  void OnMouseDown() override { calls += "down "; }
  void OnMouseDrag() override { calls += "drag "; }
  void OnMouseUp() override { calls += "up "; }
};

TEST(UiEventSystem, PressNoWidgetTakesGoesToTheColliderUnderIt) {
  UiScene s;
  s.world.CreateObject("Camera").AddComponent<Camera>();  // 10 units tall over 1334 pixels, centred on 0
  GameObject& gem = s.world.CreateObject("Gem");
  gem.AddComponent<BoxCollider2D>();
  auto& probe = gem.AddComponent<MouseProbe>();
  s.Panel("Hud", {0, 300}, {750, 200});  // a widget over the upper part of the screen
  const glm::vec2 centre{375, 667};

  s.Drag(centre, centre + glm::vec2(0, 20), 2);
  EXPECT_EQ(probe.calls, "down drag drag up ");  // drag on the held frames between press and release
  // Emptied so that the checks below see only calls made after the gem has moved.
  probe.calls.clear();
  // The camera shows 133.4 pixels per unit, so 300 pixels up is about 2.25 units: the gem now sits
  // right behind the middle of the panel.
  gem.transform().SetPosition(glm::vec2(0, 300 / (1334 / 10.0f)));  // now under the widget
  s.Click(s.Screen({0, 300}));
  EXPECT_EQ(probe.calls, "") << "a press on a widget does not reach the world";
  s.Click(s.Screen({300, -500}));
  EXPECT_EQ(probe.calls, "") << "nothing there";
}

}  // namespace
}  // namespace rw
