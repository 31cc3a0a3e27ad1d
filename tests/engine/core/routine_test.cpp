/*
 * Runs coroutine behaviours in a fresh World, one World::Frame at a time, and checks when they
 * resume, stop and nest. Waiter holds the routines, which leave their traces in public fields that
 * the tests read between frames. A started routine runs at once up to its first wait, so a tick
 * count already stands at one before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace rw {
namespace {

class Waiter : public Behaviour {
 public:
  Routine WaitGame(double seconds) {
    co_await WaitForSeconds(seconds);
    doneAt = world().time().realtimeSinceStartup;
  }
  Routine WaitReal(double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    doneAt = world().time().realtimeSinceStartup;
  }
  Routine Count() {
    while (true) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine Outer() {
    log.push_back("outer begins");
    co_await Inner();
    log.push_back("outer ends");
  }
  Routine Inner() {
    log.push_back("inner begins");
    co_await WaitUntil([this] { return flag; });
    log.push_back("inner ends");
  }
  Routine StopsItself() {
    ++ticks;
    // Called while this routine is itself running: the body goes on to the co_await below, and the
    // second increment must then never be reached.
    StopAllRoutines();
    co_await NextFrame();
    ++ticks;
  }
  // Negative until a wait finishes; the loop in the timing test runs on that sign.
  double doneAt = -1;
  int ticks = 0;
  bool flag = false;
  std::vector<std::string> log;
};

struct WaitCase {
  const char* name;
  bool realTime;
  float timeScale;
  double expectedRealSeconds;
};

TEST(Routine, WaitsCountGameOrRealTime) {
  const WaitCase cases[] = {
      {"game time at scale 1", false, 1.0f, 1.0},
      {"game time at scale 0.5", false, 0.5f, 2.0},
      {"real time at scale 0.5", true, 0.5f, 1.0},
      {"real time at scale 0", true, 0.0f, 1.0},
  };
  for (const auto& c : cases) {
    World world;
    world.time().timeScale = c.timeScale;
    auto& w = world.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(c.realTime ? w.WaitReal(1) : w.WaitGame(1));
    // 400 frames are about 6.7 s, well over the longest expected wait of 2 s, so a routine that
    // never resumes leaves doneAt at -1 and fails the check below.
    for (int i = 0; i < 400 && w.doneAt < 0; ++i) world.Frame(1.0 / 60);
    EXPECT_NEAR(w.doneAt, c.expectedRealSeconds, 1.5 / 60) << c.name;
  }
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  World world;
  auto& a = world.CreateObject("a").AddComponent<Waiter>();
  auto& b = world.CreateObject("b").AddComponent<Waiter>();
  a.StartRoutine(a.Count());
  b.StartRoutine(b.Count());
  world.Frame(1.0 / 60);
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);  // coming back does not restart it
  world.Destroy(b.gameObject());
  for (int i = 0; i < 5; ++i) world.Frame(1.0 / 60);
  // One tick at the start and one in the first frame; the five later frames add none.
  EXPECT_EQ(a.ticks, 2);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, StartStopOneAndNesting) {
  World world;
  auto& w = world.CreateObject("w").AddComponent<Waiter>();
  RoutineHandle counting = w.StartRoutine(w.Count());
  w.StartRoutine(w.Outer());
  EXPECT_EQ(w.ticks, 1) << "a routine runs at once up to its first wait";
  world.Frame(1.0 / 60);
  w.StopRoutine(counting);
  world.Frame(1.0 / 60);
  EXPECT_EQ(w.ticks, 2);
  EXPECT_EQ(w.log, (std::vector<std::string>{"outer begins", "inner begins"}));
  w.flag = true;
  // One frame must be enough for both ends: when Inner finishes, Outer resumes in that same frame.
  world.Frame(1.0 / 60);
  EXPECT_EQ(w.log, (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "outer ends"}));
}

TEST(Routine, StoppingFromInsideItselfIsSafe) {
  World world;
  auto& w = world.CreateObject("w").AddComponent<Waiter>();
  w.StartRoutine(w.StopsItself());
  for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
  EXPECT_EQ(w.ticks, 1);
}

}  // namespace
}  // namespace rw
