/*
 * Pins down the order in which a world runs its phases within a frame, and how many fixed steps
 * and game frames a stretch of time gives. Probes, a fake physics system and fake tickers append a
 * line to a shared journal for each call they receive, and the tests compare that journal with an
 * exact list. The journals are declared before the world, so they outlive the components that hold
 * their address. Several tests set the fixed step to one second to keep FixedUpdate out of the
 * list.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "support/probe.h"

namespace rw {
namespace {

using test::Probe;

// Stands in for the physics system: records its phases in the journal.
class FakePhysics final : public WorldSystem, public PhysicsPhase {
 public:
  // Creating the system through the world is enough to install it as the physics phase. The
  // journal pointer still has to be set before the first frame, since the phases use it without a
  // check.
  explicit FakePhysics(World& world) { world.SetPhysicsPhase(this); }
  void Simulate(float) override { journal->push_back("physics.Simulate"); }
  void WritePoses() override { journal->push_back("physics.WritePoses"); }
  void DeliverContacts() override { journal->push_back("physics.Contacts"); }
  std::vector<std::string>* journal = nullptr;
};

class FakeTicker final : public TickPhase {
 public:
  FakeTicker(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
  void Tick(const Time&) override { journal.push_back(name); }
  std::vector<std::string>& journal;
  std::string name;
};

class RoutineProbe : public Probe {
 public:
  using Probe::Probe;
  // Both routines wait before their first note, so starting them leaves no trace; in the expected
  // journal their first entries appear in the second frame.
  void Start() override {
    Probe::Start();
    StartRoutine(Frames());
    StartRoutine(Fixed());
  }
  Routine Frames() {
    while (true) {
      co_await NextFrame();
      Note("routine.Frame");
    }
  }
  Routine Fixed() {
    while (true) {
      co_await WaitForFixedUpdate();
      Note("routine.Fixed");
    }
  }
};

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
  std::vector<std::string> journal;
  World world;
  // With the step equal to the frame length, each frame below runs exactly one fixed step.
  world.time().fixedDeltaTime = 1.f / 60;
  auto& physics = world.system<FakePhysics>();
  physics.journal = &journal;
  FakeTicker tweens(journal, "tweens"), animators(journal, "animators");
  world.SetTweenPhase(&tweens);
  world.SetAnimationPhase(&animators);

  GameObject& go = world.CreateObject("a");
  go.AddComponent<RoutineProbe>(&journal, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  world.Frame(1.0 / 60);  // first frame: Start comes before the first FixedUpdate
  world.Frame(1.0 / 60);
  // Drops the Awake and OnEnable entries already checked above, so the list starts with the first
  // frame.
  journal.erase(journal.begin(), journal.begin() + 2);
  // A waiting routine resumes right after the hook it belongs to: the fixed one after FixedUpdate
  // and before physics simulates, the frame one after Update and before the tweens.
  const std::vector<std::string> expected{
      // frame 1
      "a.Start", "a.FixedUpdate", "physics.Simulate", "physics.WritePoses", "physics.Contacts", "a.Update",
      "tweens", "animators", "a.LateUpdate",
      // frame 2
      "a.FixedUpdate", "a.routine.Fixed", "physics.Simulate", "physics.WritePoses", "physics.Contacts", "a.Update",
      "a.routine.Frame", "tweens", "animators", "a.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

// Creates a second probe from inside its own Update.
class Spawner : public Probe {
 public:
  using Probe::Probe;
  void Update() override {
    Probe::Update();
    // Without this flag another "b" would appear on every frame.
    if (spawned) return;
    spawned = true;
    gameObject().world().CreateObject("b").AddComponent<Probe>(journal, "b");
  }
  // Separate from the journal given to Probe's constructor. The test passes null there and sets
  // this one, so only the calls on "b" are recorded.
  std::vector<std::string>* journal = nullptr;
  bool spawned = false;
};

TEST(FrameOrder, ComponentCreatedMidFrameStartsBeforeItsFirstUpdate) {
  std::vector<std::string> journal;
  World world;
  world.time().fixedDeltaTime = 1;  // no fixed steps in these frames
  auto& spawner = world.CreateObject("a").AddComponent<Spawner>(nullptr, "a");
  spawner.journal = &journal;
  world.Frame(1.0 / 60);
  // Awake and OnEnable ran inside the spawner's Update; Start and the first Update wait for the
  // next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  world.Frame(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST(FrameOrder, FixedStepsFollowGameTimeNotFrameRate) {
  for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
    std::vector<std::string> journal;
    World world;
    world.CreateObject("a").AddComponent<Probe>(&journal, "a");
    // Rounded because the quotient may land just below a whole number, and the cast alone would
    // then lose a frame.
    const int frames = static_cast<int>(std::round(2.0 / frame));
    for (int i = 0; i < frames; ++i) world.Frame(frame);
    // Two seconds at the default step give 100 calls, thus 0.02 s each, whether they are spread
    // over 60, 120 or 288 frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 100) << "frame " << frame;
  }
}

TEST(FrameOrder, AdvanceRunsTheSameGameFramesAtAnyDrawingRate) {
  std::vector<std::string> at60;
  // 60 has to come first, because its journal is the one that the other rates are compared with.
  for (int fps : {60, 30, 144, 45}) {
    std::vector<std::string> journal;
    World world;
    world.CreateObject("a").AddComponent<Probe>(&journal, "a");
    for (int i = 0; i < 2 * fps; ++i) world.Advance(1.0 / fps);
    // At 30 fps only 60 calls are made and at 144 fps 288, yet each run has 120 game frames, that
    // is one for every 1/60 s of game time.
    EXPECT_EQ(world.time().frameCount, 120) << fps << " fps";
    EXPECT_NEAR(world.time().time, 2.0, 1e-5) << fps << " fps";  // deltaTime is a float
    if (fps == 60) at60 = journal;
    EXPECT_EQ(journal, at60) << fps << " fps: every phase in the same order, as often";
  }
}

TEST(FrameOrder, DisabledBehaviourGetsNoUpdateButKeepsItsObject) {
  std::vector<std::string> journal;
  World world;
  world.time().fixedDeltaTime = 1;
  auto& probe = world.CreateObject("a").AddComponent<Probe>(&journal, "a");
  world.Frame(1.0 / 60);
  journal.clear();
  probe.SetEnabled(false);
  world.Frame(1.0 / 60);
  probe.SetEnabled(true);
  // No Update between the two entries shows that the frame passed it by, and enabling again does
  // not call Start a second time at once.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

// Update follows creation order even when a later component starts first, and a destroy
// between frames leaves the others in their places.
TEST(FrameOrder, UpdatesKeepCreationOrderWhateverTheStartOrder) {
  std::vector<std::string> journal;
  World world;
  world.time().fixedDeltaTime = 1;
  auto& a = world.CreateObject("a").AddComponent<Probe>(&journal, "a");
  // Disabled before its first frame, "a" has not started when "b" and "c" already have.
  a.SetEnabled(false);
  GameObject& b = world.CreateObject("b");
  b.AddComponent<Probe>(&journal, "b");
  world.CreateObject("c").AddComponent<Probe>(&journal, "c");
  world.Frame(1.0 / 60);
  a.SetEnabled(true);
  // The destroy is deferred: "b" still gets its Update and LateUpdate in the next frame and is
  // torn down at the end of it.
  world.Destroy(b);
  journal.clear();
  world.Frame(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                               "b.LateUpdate", "c.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
  journal.clear();
  world.CreateObject("d").AddComponent<Probe>(&journal, "d");
  world.Frame(1.0 / 60);
  // "d" takes its place behind "c", and the gap left by "b" does not change the order of the
  // others.
  EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "a.Update", "c.Update",
                                               "d.Update", "a.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 3u);
  EXPECT_EQ(world.Find("b"), nullptr);
  ASSERT_NE(world.Find("d"), nullptr);
  EXPECT_EQ(world.Find("d")->name, "d");
}

}  // namespace
}  // namespace rw
