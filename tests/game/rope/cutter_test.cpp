/*
 * Replays scripted swipes on the rope playground and checks which ropes are cut and whether the
 * speech bubble hides. The fixture loads the scene, feeds an InputScript to the input system and
 * steps frames at 60 per second; results are read from object names and active flags. Two plain
 * tests follow, one for taps around a marker and one for passing a trigger on to a parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/rope/input_touch.h"
#include "game/gameplay/rope/rope.h"
#include "game/gameplay/rope/rope_manager.h"
#include "game/gameplay/rope/trig_link.h"

namespace rw {
namespace {

// The playground played through an input script, as the sim plays it.
class CutterSim : public testing::Test {
 protected:
  // The manager pointer is static and outlives a world, so one left by an earlier test is cleared
  // before the scene loads.
  CutterSim() : world({RW_DATA_DIR}) { RopeManager::Instance = nullptr; }
  void Play(const std::string& script, double seconds) {
    SceneManager::Of(world).LoadScene("RopePlayground");
    auto input = std::make_unique<InputScript>(InputScript::Parse(script, "test"));
    // Script times count from here, after the load, so "t": 0.5 means half a second into play.
    input->SetStartTime(world.time().time);
    // Script points are in world units; the main camera turns them into the screen positions that
    // input expects.
    input->SetMapping([this](glm::vec2 p) { return Camera::main(world)->WorldToScreen(p); }, {});
    Input::Of(world).SetSource(std::move(input));
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Frame(1.0 / 60);
  }
  // A cut leaves an object with this name, so finding it is the proof of the cut.
  bool Cut(int rope) { return world.Find("Rope " + std::to_string(rope) + " Cut Left") != nullptr; }
  bool BubbleShown() { return world.Find("Player")->transform().Find("Dialog")->gameObject().activeSelf(); }
  World world;
};

// Ropes 1 and 2 hang the crate from x -3 and -1; rope 3 the stone at x 0.6; rope 4 the hook at x 2.7.
TEST_F(CutterSim, FastSwipeOfTwoPointsCutsTheRopeBetweenThem) {
  Play(R"([{"t": 0.5, "press": [-0.2, 3]}, {"t": 0.55, "drag": [1.6, 3]}, {"t": 0.6, "release": true}])", 0.8);
  EXPECT_TRUE(Cut(3));
  EXPECT_FALSE(Cut(2) || Cut(4));
  EXPECT_FALSE(BubbleShown());
}

TEST_F(CutterSim, SwipeAlongARopeCutsNothing) {
  // The finger moves straight down at x 1.2, beside the rope at 0.6, and crosses none. With no
  // rope hit the bubble stays.
  Play(R"([{"t": 0.5, "press": [1.2, 4.5]}, {"t": 0.55, "drag": [1.2, 3.5]}, {"t": 0.6, "drag": [1.2, 2]},
           {"t": 0.65, "release": true}])", 0.8);
  for (int r = 1; r <= 4; ++r) EXPECT_FALSE(Cut(r)) << r;
  EXPECT_TRUE(BubbleShown());
}

TEST_F(CutterSim, OneStepAcrossTwoRopesCutsBoth) {
  // One drag step spans x -3.6 to -0.4 and so passes the ropes at -3 and -1 together; the cutter
  // must not stop at the first hit.
  Play(R"([{"t": 0.5, "press": [-3.6, 4]}, {"t": 0.52, "drag": [-0.4, 4]}, {"t": 0.6, "release": true}])", 0.8);
  EXPECT_TRUE(Cut(1));
  EXPECT_TRUE(Cut(2));
  EXPECT_FALSE(Cut(3));
}

TEST_F(CutterSim, YoungRopeIsNotCutButTheBubbleHides) {
  // The swipe crosses the rope about 0.1 s after loading, below the 0.3 s a rope must live. Hiding
  // the bubble therefore depends on the hit, not on a successful cut.
  Play(R"([{"t": 0.0, "press": [-0.2, 3]}, {"t": 0.1, "drag": [1.6, 3]}, {"t": 0.15, "release": true}])", 0.4);
  EXPECT_FALSE(Cut(3));
  EXPECT_FALSE(BubbleShown());
}

TEST_F(CutterSim, RemainderOfAJustCutRopeSurvivesTheSameSwipe) {
  // Back and forth over the stone rope within 0.3 s: the left part it leaves is too young.
  Play(R"([{"t": 0.5, "press": [-0.2, 3]}, {"t": 0.55, "drag": [1.6, 3]}, {"t": 0.6, "drag": [-0.2, 4]},
           {"t": 0.65, "drag": [1.6, 4.2]}, {"t": 0.7, "release": true}])", 1.0);
  EXPECT_TRUE(Cut(3));
  EXPECT_FALSE(world.Find("Rope 3 Cut Left Cut Left"));
}

TEST(InputTouch, TapBesideTheMarker) {
  // The area around the marker is lopsided: it ends 30 pixels to the left and above, but 50 below,
  // and reaches at least 49 to the right. The limits are exclusive: -29 hides the marker, -30 does
  // not.
  struct Case {
    float dx, dy;  // pixels, y up
    bool hides;
  } cases[] = {{40, 0, true}, {-40, 0, false}, {-29, 0, true}, {-30, 0, false}, {49, 29, true}, {0, 30, false},
               {0, -49, true}, {0, -50, false}};
  for (const Case& c : cases) {
    World world;
    world.CreateObject("Camera").AddComponent<Camera>();
    GameObject& marker = world.CreateObject("Marker");
    marker.transform().SetPosition({1, 2, 0});
    marker.AddComponent<InputTouch>();
    world.Frame(1.0 / 60);
    const glm::vec2 s = Camera::main(world)->WorldToScreen({1, 2});
    // Screen y grows downward while dy is given upward, hence the minus.
    Input::Of(world).Push({InputEvent::Type::PointerDown, {s.x + c.dx, s.y - c.dy}});
    world.Frame(1.0 / 60);
    EXPECT_EQ(!marker.activeSelf(), c.hides) << c.dx << "," << c.dy;
  }
}

struct Counter : Behaviour, ITrigerInterface {
  int count = 0;
  void Trigger() override { ++count; }
};

TEST(TrigLink, RelaysToItsParentOnly) {
  World world;
  GameObject& target = world.CreateObject("Target");
  auto& counter = target.AddComponent<Counter>();
  auto& link = world.CreateObject("Link").AddComponent<TrigLink>();
  link.Trigger();  // no parent: nothing
  link.trigParent = &world.CreateObject("Plain");
  link.Trigger();  // a parent without a trigger: nothing
  link.trigParent = &target;
  link.Trigger();
  // Of the calls so far, just the one with a trigger on the parent counts.
  EXPECT_EQ(counter.count, 1);
  link.trigParent = &link.gameObject();
  link.Trigger();  // a relay onto itself stops instead of recursing
}

}  // namespace
}  // namespace rw
