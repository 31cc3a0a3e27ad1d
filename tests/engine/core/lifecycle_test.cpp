/*
 * Covers the life of objects and components: deferred destruction, activation through the
 * hierarchy, look-ups, calls by method name and hooks that throw. Destroying an object only marks
 * it, and it is removed at the end of the next frame run, so many tests call Frame before they
 * look at the result. Event, GlobalInstance and Transform are tested here as well. Probes record
 * their hooks in a journal, and a log capture is used where an error should be reported instead of
 * thrown.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/global_instance.h"
#include "engine/core/world.h"
#include "support/log_capture.h"
#include "support/probe.h"

namespace rw {
namespace {

using test::Probe;

TEST(Lifecycle, RefReadsNullOnlyAfterTheDeferredDestroy) {
  World world;
  GameObject& go = world.CreateObject("doomed");
  Ref<GameObject> ref(go);
  Ref<Transform> transform(go.transform());
  world.Destroy(go);
  EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
  EXPECT_TRUE(go.IsDestroying());
  world.Frame(1.0 / 60);
  EXPECT_FALSE(ref);
  // The transform goes with its object, so a reference to it turns null as well.
  EXPECT_FALSE(transform);
}

// Destroys every other object named "victim" from its Update.
class Destroyer : public Behaviour {
 public:
  void Update() override {
    // Looping over the live list of roots depends on Destroy being deferred; removing objects at
    // once would change the list under the loop.
    for (GameObject* go : world().roots())
      if (go->name == "victim") world().Destroy(*go);
  }
};

TEST(Lifecycle, DestroyingOthersFromUpdateIsSafe) {
  std::vector<std::string> journal;
  World world;
  // Victims are created on both sides of the killer, so some have had their Update when they are
  // destroyed and some are still waiting for it.
  for (int i = 0; i < 3; ++i) world.CreateObject("victim").AddComponent<Probe>(&journal, "v");
  world.CreateObject("killer").AddComponent<Destroyer>();
  for (int i = 0; i < 3; ++i) world.CreateObject("victim").AddComponent<Probe>(&journal, "v");
  world.Frame(1.0 / 60);
  EXPECT_EQ(world.roots().size(), 1u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "v.OnDestroy"), 6);
  // One more frame after the removal would bring up anything still pointing to the destroyed
  // objects.
  world.Frame(1.0 / 60);
}

TEST(Lifecycle, ActivationFollowsTheHierarchy) {
  std::vector<std::string> journal;
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.SetActive(false);
  child.AddComponent<Probe>(&journal, "c");
  EXPECT_TRUE(journal.empty()) << "no Awake while inactive";
  parent.SetActive(false);
  // The child's own flag is now on, but the inactive parent still holds back its Awake until the
  // parent is activated.
  child.SetActive(true);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST(Lifecycle, DestroyRunsChildrenFirst) {
  std::vector<std::string> journal;
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.AddComponent<Probe>(&journal, "p");
  world.CreateObject("child", &parent.transform()).AddComponent<Probe>(&journal, "c");
  journal.clear();
  world.Destroy(parent);
  world.Frame(1.0 / 60);
  // Only the last four entries matter, since the frame may call other hooks before the destruction
  // at its end.
  const std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST(Lifecycle, DestroyingAnInactiveParentNeverWakesItsChildren) {
  std::vector<std::string> journal;
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  world.CreateObject("child", &parent.transform()).AddComponent<Probe>(&journal, "c");
  world.Destroy(parent);
  world.Frame(1.0 / 60);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // journal.
  EXPECT_TRUE(journal.empty()) << journal.front();
}

// A plain interface that does not derive from any component class, used to show that look-ups also
// work by such a type.
struct IKind {
  virtual ~IKind() = default;
  virtual int Kind() const = 0;
};
class Kinded : public Behaviour, public IKind {
 public:
  int Kind() const override { return 7; }
};

TEST(Lifecycle, LookupsByTypeInterfaceNameAndTag) {
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& hidden = world.CreateObject("hidden", &root.transform());
  GameObject& leaf = world.CreateObject("leaf", &hidden.transform());
  leaf.tag = "Player";
  leaf.AddComponent<Kinded>();
  hidden.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<IKind>(), nullptr) << "inactive children are skipped";
  ASSERT_NE(root.GetComponentInChildren<IKind>(true), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<IKind>(true)->Kind(), 7);
  // The search begins at the object itself: leaf carries the component but is inactive through its
  // parent, so without the flag nothing is found.
  EXPECT_EQ(leaf.GetComponentInParent<Kinded>(), nullptr) << "inactive objects are skipped without the flag";
  EXPECT_NE(leaf.GetComponentInParent<Kinded>(true), nullptr);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
  hidden.SetActive(true);
  EXPECT_EQ(world.FindWithTag("Player"), &leaf);
  // Objects can be found by full path from a root or by bare name; Transform's Find takes a path
  // relative to itself.
  EXPECT_EQ(world.Find("root/hidden/leaf"), &leaf);
  EXPECT_EQ(world.Find("leaf"), &leaf);
  EXPECT_EQ(root.transform().Find("hidden/leaf"), &leaf.transform());
  Ref<IKind> kind(leaf.GetComponent<IKind>());
  EXPECT_TRUE(kind);
}

class Plain : public Behaviour {};
class Kinded2 : public Plain, public IKind {
 public:
  int Kind() const override { return 9; }
};

// Type look-ups give the same answers however often they are asked, for interfaces that sit at
// an offset inside the component as much as for the component's own type and its bases.
TEST(Lifecycle, LookupsByTypeAnswerAlikeEveryTime) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  GameObject& c = world.CreateObject("c");
  Kinded& seven = a.AddComponent<Kinded>();
  Kinded2& nine = b.AddComponent<Kinded2>();
  Kinded& other = b.AddComponent<Kinded>();
  Plain& plain = c.AddComponent<Plain>();
  // Everything is asked three times, so an answer that changes after the first look-up shows up.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NE(a.GetComponent<IKind>(), nullptr);
    EXPECT_EQ(a.GetComponent<IKind>(), static_cast<IKind*>(&seven));
    EXPECT_EQ(a.GetComponent<IKind>()->Kind(), 7);
    // "b" has two components with this interface, and the one added first is returned. The cast
    // gives the address of the IKind part, which differs from the address of the component as a
    // whole.
    EXPECT_EQ(b.GetComponent<IKind>(), static_cast<IKind*>(&nine)) << "the first in the object's order";
    EXPECT_EQ(b.GetComponent<IKind>()->Kind(), 9);
    EXPECT_EQ(b.GetComponent<Kinded>(), &other);
    // A look-up by base class finds the derived component.
    EXPECT_EQ(b.GetComponent<Plain>(), &nine);
    EXPECT_EQ(c.GetComponent<IKind>(), nullptr);
    EXPECT_EQ(c.GetComponent<Plain>(), &plain);
    EXPECT_EQ(a.GetComponent<Plain>(), nullptr);
    EXPECT_EQ(b.GetComponents<IKind>().size(), 2u);
    EXPECT_EQ(b.GetComponents<Behaviour>().size(), 2u);
  }
}

class Caller : public Behaviour {
 public:
  // Lists the methods that can be called by name; Invoke, CallMethod and SendMessage reach the
  // lambda through this table.
  void Methods(MethodTable& m) override { m("Explode", [this] { ++explosions; }); }
  int explosions = 0;
};

class Switchboard : public Behaviour {
 public:
  std::string calls;
  void Methods(MethodTable& m) override {
    m("Open", [this] { calls += "O"; });
    m("OpenWide", [this] { calls += "W"; });
    m("Close", [this] { calls += "C"; });
  }
};

TEST(Lifecycle, CallMethodRunsOnlyTheOneNamed) {
  // "Open" begins "OpenWide", and "Ope" and the empty name match nothing, so names have to be
  // compared whole.
  const struct {
    const char* method;
    bool found;
    const char* calls;
  } cases[] = {{"Open", true, "O"}, {"OpenWide", true, "W"}, {"Close", true, "C"}, {"Ope", false, ""}, {"", false, ""}};
  World world;
  auto& board = world.CreateObject("board").AddComponent<Switchboard>();
  for (const auto& c : cases) {
    board.calls.clear();
    EXPECT_EQ(board.CallMethod(c.method), c.found) << c.method;
    EXPECT_EQ(board.calls, c.calls) << c.method;
  }
  // Filling a table directly gives the names in the order in which they were listed.
  MethodTable all;
  board.Methods(all);
  EXPECT_EQ(all.Names(), (std::vector<std::string>{"Open", "OpenWide", "Close"}));
}

TEST(Lifecycle, InvokeCallsByNameAfterTheDelay) {
  test::LogCapture log;
  World world;
  auto& caller = world.CreateObject("bomb").AddComponent<Caller>();
  caller.Invoke("Explode", 0.3f);
  // An unknown name does not throw here; it is logged when its delay is over.
  caller.Invoke("Nothing", 0.1f);
  // 17 frames are about 0.283 s and 19 about 0.317 s, so both checks keep clear of rounding at
  // exactly 0.3 s.
  for (int i = 0; i < 17; ++i) world.Frame(1.0 / 60);
  EXPECT_EQ(caller.explosions, 0);
  EXPECT_TRUE(caller.IsInvoking("Explode"));
  for (int i = 0; i < 2; ++i) world.Frame(1.0 / 60);
  EXPECT_EQ(caller.explosions, 1);
  EXPECT_TRUE(log.Contains("no method named Nothing"));
  // SendMessage runs the method at once, without waiting for a frame.
  EXPECT_TRUE(caller.gameObject().SendMessage("Explode"));
  EXPECT_EQ(caller.explosions, 2);
}

TEST(Event, RaisesInOrderAndToleratesUnsubscribingDuringARaise) {
  Event<int> event;
  std::vector<std::string> calls;
  // Captured by reference, because the first handler is written before the second one has its id.
  EventId second = 0;
  event.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&](int) { calls.push_back("second"); });
  event.Subscribe([&](int v) {
    calls.push_back("third" + std::to_string(v));
    event.Subscribe([&](int) { calls.push_back("late"); });
  });
  event.Raise(1);
  // The second handler was removed during the raise, before its turn, and is skipped. The one
  // added during the raise waits for the next.
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1"}));
  calls.clear();
  event.Raise(2);
  // Only one "late" is heard: the handler that this raise adds has to wait again.
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "third2", "late"}));
}

TEST(GlobalInstance, DestroyedInstanceReadsAbsent) {
  World world;
  GameObject& go = world.CreateObject("manager");
  auto& caller = go.AddComponent<Caller>();
  GlobalInstance<Caller>::Set(&caller);
  EXPECT_EQ(GlobalInstance<Caller>::Get(), &caller);
  world.Destroy(go);
  world.Frame(1.0 / 60);
  // Nobody cleared the instance; destroying its object is enough for it to read as absent.
  EXPECT_EQ(GlobalInstance<Caller>::Get(), nullptr);
}

TEST(Transform, WorldPoseFollowsParentsAndEulerRoundTrips) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent.transform());
  parent.transform().SetLocalPosition({2, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved to
  // (2, 2, 0).
  const glm::vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().y, 2, 1e-5) << "re-parenting keeps the world pose";
  EXPECT_NEAR(child.transform().localEulerAngles().z, 90, 1e-3);
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 180, 0), glm::vec3(350, 45, 270)}) {
    const glm::vec3 back = QuatToEuler(EulerToQuat(e));
    const glm::quat a = EulerToQuat(e), b = EulerToQuat(back);
    // Angles may come back as other numbers for the same rotation, as (0, 180, 0) and (180, 0,
    // 180) are, so the quaternions are compared. The absolute value is needed because q and -q
    // mean the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5) << e.x << " " << e.y << " " << e.z;
  }
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

class Thrower : public Behaviour {
 public:
  void Awake() override { throw std::runtime_error("bad data"); }
  void Update() override { throw std::runtime_error("broken"); }
};

TEST(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  test::LogCapture log;
  std::vector<std::string> journal;
  World world;
  world.time().fixedDeltaTime = 1;
  // Created before "good", so its failing Update comes first and must not keep the next one from
  // running.
  world.CreateObject("bad").AddComponent<Thrower>();
  world.CreateObject("good").AddComponent<test::Probe>(&journal, "g");
  world.Frame(1.0 / 60);
  EXPECT_TRUE(log.Contains("on bad: Awake: bad data"));
  // A component whose Awake threw is kept and still gets its Update, so both messages appear, each
  // with the object, the hook and the error text.
  EXPECT_TRUE(log.Contains("on bad: Update: broken"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "g.Update"), journal.end());
}

}  // namespace
}  // namespace rw
