/*
 * Checks the small services the game code leans on: the queued event bus, tolerance and colour
 * helpers, recursive layer changes and the singleton base. Bus events take two steps, Dispatch to
 * queue and Pump to deliver, and a recorder notes what arrived. The bus and the singleton instance
 * are global state, so the event fixture starts from a reset bus.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/core/color_util.h"
#include "game/core/event_manager.h"
#include "game/core/level_utils.h"
#include "game/core/mono_singleton.h"
#include "game/core/utilities.h"
#include "support/log_capture.h"

namespace rw {
namespace {

class EventManagerTest : public testing::Test {
 protected:
  static EventManager& Fresh() {
    EventManager::ResetInstance();
    return EventManager::Instance();
  }
  // Logs the name and argument count, as in "open/1". The callback captures the fixture, so it
  // must not be pumped after the test has ended.
  EventCallback Recorder(const void* owner, const std::string& op) {
    return {owner, op, [this, op](const std::vector<EventValue>& args) {
              calls.push_back(op + "/" + std::to_string(args.size()));
            }};
  }
  EventManager& bus = Fresh();
  std::vector<std::string> calls;
  int a = 0, b = 0;
};

TEST_F(EventManagerTest, LastRegistrationWinsAndDeliveryWaitsForThePump) {
  bus.Register("door", Recorder(&a, "first"));
  bus.Register("door", Recorder(&b, "second"));
  // The first value is the event name and is not passed on, so this delivers one argument and is
  // logged as "second/1".
  bus.Dispatch({std::string("door"), true});
  EXPECT_TRUE(calls.empty());
  bus.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"second/1"}));
}

TEST_F(EventManagerTest, EventsOfAFrameArriveInDispatchOrderWithTheirOwnArguments) {
  bus.Register("open", Recorder(&a, "open"));
  bus.Register("finish", Recorder(&a, "finish"));
  bus.Dispatch({std::string("open"), true});
  bus.Dispatch({std::string("finish")});
  bus.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"open/1", "finish/0"}));
}

TEST_F(EventManagerTest, NoCallbackIsALogLine) {
  test::LogCapture log;
  bus.Register("gone", Recorder(&a, "gone"));
  // This is a newly built callback, not the registered object; the same owner and op are enough to
  // remove it.
  bus.Unregister("gone", Recorder(&a, "gone"));
  bus.Dispatch({std::string("gone")});
  bus.Register("cleared", Recorder(&a, "cleared"));
  bus.Dispatch({std::string("cleared")});
  // Clear drops the callbacks but not the queue: the event dispatched just before still reaches
  // Pump and ends as a log line.
  bus.Clear();
  bus.Pump();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"no callback for eventName: gone", "no callback for eventName: cleared"}));
}

TEST_F(EventManagerTest, EventDispatchedDuringAPassIsNeverDelivered) {
  bus.Register("outer", {&a, "outer", [&](const std::vector<EventValue>&) {
                           calls.push_back("outer");
                           bus.Dispatch({std::string("inner")});
                         }});
  bus.Register("inner", Recorder(&a, "inner"));
  bus.Dispatch({std::string("outer")});
  bus.Pump();
  // The second pass shows that the inner event is dropped, not held over for the next Pump.
  bus.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
}

TEST(Utilities, TolerancesAreInclusive) {
  // The distance 1 equals the tolerance and still counts. The vector case below does the same with
  // a 3-4-5 triangle.
  EXPECT_TRUE(Utilities::ReachPos(2.f, 3.f, 1.f));
  EXPECT_FALSE(Utilities::ReachPos(1.9f, 3.f, 1.f));
  EXPECT_TRUE(Utilities::ReachPos(glm::vec2(0, 0), glm::vec2(3, 4), 5.f));
  EXPECT_TRUE(Utilities::ReachX(glm::vec3(1, 9, 0), glm::vec3(1.5f, 0, 0), 0.5f));
  EXPECT_FALSE(Utilities::ReachY(glm::vec3(1, 9, 0), glm::vec3(1.5f, 0, 0), 0.5f));
  // Eight digits carry alpha last, 0x80 being 128; with six digits alpha is 1.
  EXPECT_EQ(ColorUtil::GetColor("#FF000080"), (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_EQ(ColorUtil::GetColor("#00ff00"), (Color{0, 1, 0, 1}));
}

TEST(LevelUtils, SetLayerRecursivelyReachesInactiveChildren) {
  World world({RW_DATA_DIR});
  GameObject& hero = world.CreateObject("Player");
  GameObject& arm = world.CreateObject("Arm", &hero.transform());
  GameObject& hand = world.CreateObject("Hand", &arm.transform());
  // The hand sits below the inactive arm, so the walk has to pass through an inactive object to
  // reach it.
  arm.SetActive(false);
  const int dead = world.project().LayerIndex("Dead");
  LevelUtils::SetLayerRecursively(hero, dead, "Dead");
  EXPECT_EQ(hand.layer, dead);
  EXPECT_EQ(hand.tag, "Dead");
  EXPECT_EQ(arm.tag, "Dead");
}

class Panel : public MonoSingleton<Panel> {};

TEST(MonoSingleton, FirstObjectIsTheInstanceUntilItIsDestroyed) {
  World world;
  GameObject& first = world.CreateObject("first");
  first.AddComponent<Panel>();
  auto& second = world.CreateObject("second").AddComponent<Panel>();
  EXPECT_EQ(Panel::instance.Get(), first.GetComponent<Panel>());
  EXPECT_FALSE(second.IsDestroying()) << "a second object is neither the instance nor destroyed";
  world.Destroy(first);
  // The destroyed object is gone after this frame. The instance then stays empty until another
  // Panel is added, and that lookup finds the older second object, not the new one.
  world.Frame(1.0 / 60);
  EXPECT_FALSE(Panel::instance);
  auto& third = world.CreateObject("third").AddComponent<Panel>();
  EXPECT_EQ(Panel::instance.Get(), &second) << "the first loaded object of the type takes over";
  (void)third;
}

}  // namespace
}  // namespace rw
