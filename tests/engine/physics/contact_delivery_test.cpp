/*
 * Steps small worlds and checks which contact callbacks reach the components on each side of a
 * touching pair, and how often. ContactProbe counts and keeps what it is told, while StayListener
 * counts stays alone, to test delivery by where the listener sits. Other tests alter the world
 * from inside a callback, or move a body through its transform, and check that stepping goes on
 * and touches are still found. Frames of 0.02 s are used where counts must match steps one for
 * one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "support/scene.h"

namespace rw::test {
namespace {

// Records what physics tells its object.
class ContactProbe : public Behaviour {
 public:
  int enters = 0, stays = 0, exits = 0;
  int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  std::string lastOther;
  // A copy, so the tests can read the contact after the callback has returned.
  Collision2D lastEnter;
  bool poseWrittenAtEnter = false;
  std::function<void(const Collision2D&)> onEnter;

  void OnCollisionEnter2D(const Collision2D& c) override {
    ++enters;
    lastEnter = c;
    lastOther = c.collider->name();
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>())
      poseWrittenAtEnter = glm::vec2(transform().position()) == rb->position();
    // Comes last, since the handler may destroy or disable things that the lines above read.
    if (onEnter) onEnter(c);
  }
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit2D(const Collision2D& c) override {
    ++exits;
    lastOther = c.collider->name();
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    ++triggerEnters;
    lastOther = other.name();
  }
  void OnTriggerStay2D(Collider2D&) override { ++triggerStays; }
  void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

TEST(PhysicsContacts, EnterStayExitOncePerBeginAndEndToBothSides) {
  World world({RW_DATA_DIR});
  auto& ground = StaticBox(world, "Ground", {0, -0.5f}, {10, 1});
  auto& groundProbe = ground.gameObject().AddComponent<ContactProbe>();
  Rigidbody2D& box = DynamicBox(world, "Box", {0, 1}, {1, 1});
  auto& boxProbe = box.gameObject().AddComponent<ContactProbe>();

  while (boxProbe.enters == 0 && Steps(world) < 200) world.Frame(0.02);
  // The loop above gives up after 200 steps; without this stop, lastEnter would be read with no
  // contact in it.
  ASSERT_EQ(boxProbe.enters, 1);
  EXPECT_EQ(groundProbe.enters, 1);
  EXPECT_TRUE(boxProbe.poseWrittenAtEnter);
  // collider is the other side and otherCollider the receiver's own, so the two probes see the
  // pair mirrored.
  EXPECT_EQ(boxProbe.lastEnter.collider.Get(), &ground);
  EXPECT_EQ(boxProbe.lastEnter.otherCollider->name(), "Box");
  EXPECT_EQ(boxProbe.lastEnter.gameObject.Get(), &ground.gameObject());
  EXPECT_EQ(groundProbe.lastEnter.rigidbody.Get(), &box);
  ASSERT_GT(boxProbe.lastEnter.contactCount(), 0);
  EXPECT_NEAR(boxProbe.lastEnter.GetContact(0).normal.y, 1, 1e-3f);    // from the ground towards the box
  EXPECT_NEAR(groundProbe.lastEnter.GetContact(0).normal.y, -1, 1e-3f);
  EXPECT_GT(boxProbe.lastEnter.relativeVelocity.y, 1);                  // the ground came up at it

  for (int i = 0; i < 10; ++i) world.Frame(0.02);
  EXPECT_EQ(boxProbe.enters, 1);
  // One stay for each step after the enter; the step that delivered the enter gave none.
  EXPECT_EQ(boxProbe.stays, 10);
  EXPECT_EQ(groundProbe.stays, 10);

  box.transform().SetPosition(glm::vec3(0, 5, 0));  // by hand: the body follows at the next step
  world.Frame(0.02);
  EXPECT_EQ(boxProbe.exits, 1);
  EXPECT_EQ(groundProbe.exits, 1);
  // The step that ends the touch delivers the exit and no further stay.
  EXPECT_EQ(boxProbe.stays, 10);
  world.Frame(0.02);
  EXPECT_EQ(boxProbe.exits, 1);
}

TEST(PhysicsContacts, TriggerBetweenKinematicAndDynamicBodies) {
  World world({RW_DATA_DIR});
  Rigidbody2D& sensor = DynamicBox(world, "Sensor", {-3, 0}, {1, 1});
  sensor.SetBodyType(RigidbodyType2D::Kinematic);
  sensor.GetComponent<Collider2D>()->SetIsTrigger(true);
  auto& sensorProbe = sensor.gameObject().AddComponent<ContactProbe>();
  Rigidbody2D& resting = DynamicBox(world, "Resting", {0, 0}, {1, 1});
  // Without gravity nothing but a push could move it, which lets the last line compare the
  // position exactly.
  resting.SetGravityScale(0);
  auto& restingProbe = resting.gameObject().AddComponent<ContactProbe>();

  // Box2D finds new touches at the start of a step, so a move shows one step later.
  sensor.MovePosition({0, 0});
  world.Frame(0.02);
  world.Frame(0.02);
  EXPECT_EQ(sensorProbe.triggerEnters, 1);
  EXPECT_EQ(restingProbe.triggerEnters, 1);
  EXPECT_EQ(restingProbe.lastOther, "Sensor");
  EXPECT_EQ(restingProbe.enters, 0);
  // The two frames above gave the move and then the enter, so this third one brings the first
  // stay.
  world.Frame(0.02);
  EXPECT_EQ(sensorProbe.triggerStays, 1);
  EXPECT_EQ(restingProbe.triggerStays, 1);
  sensor.MovePosition({3, 0});
  world.Frame(0.02);
  world.Frame(0.02);
  EXPECT_EQ(sensorProbe.triggerExits, 1);
  EXPECT_EQ(restingProbe.triggerExits, 1);
  EXPECT_EQ(sensorProbe.triggerEnters, 1);
  EXPECT_EQ(resting.position(), glm::vec2(0, 0));  // a trigger pushes nothing
}

// Only stays are counted here: a component that hears nothing else may sit next to the listener.
class StayListener : public Behaviour {
 public:
  int stays = 0;
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
};
class Deaf : public Behaviour {};
// Overrides nothing itself; its callbacks come from the base, which a check of the class's own
// members alone would miss.
class StayListenerByInheritance : public StayListener {};

// A pair is still reported as touching to whoever listens, wherever the listener sits: on the
// collider's own object, on its body's object above it, or on the other side only.
TEST(PhysicsContacts, StaysReachEveryListenerWhereverItSits) {
  enum class Where { ColliderChild, BodyParent, OtherSide, InheritedOnCollider };
  struct Case {
    const char* name;
    Where where;
    bool trigger;
  };
  const Case cases[] = {
      {"on the collider's child object", Where::ColliderChild, false},
      {"on the body's object above a child collider", Where::BodyParent, false},
      {"on the other side only", Where::OtherSide, false},
      {"through a base class that listens", Where::InheritedOnCollider, false},
      {"a trigger, on the body's object", Where::BodyParent, true},
      {"a trigger, on the other side only", Where::OtherSide, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world({RW_DATA_DIR});
    auto& ground = StaticBox(world, "Ground", {0, -0.5f}, {10, 1});
    ground.gameObject().AddComponent<Deaf>();
    // A trigger floats half into the ground; a solid crate falls onto it.
    GameObject& crate = Place(world, "Crate", {0, c.trigger ? 0.3f : 0.6f});
    // The part is 1 high and the ground's top is at 0: the trigger's lower edge starts at 0.3 -
    // 0.5 = -0.2, already overlapping, and the solid one's at 0.6 - 0.5 = 0.1, just above.
    Body(crate, c.trigger ? 0 : 1);
    crate.AddComponent<Deaf>();
    // The collider goes on a child with no body of its own, so it belongs to the crate's body, and
    // the collider's object and the body's object are two different places to listen.
    GameObject& part = world.CreateObject("Part", &crate.transform());
    Box(part, {1, 1}, c.trigger);
    part.AddComponent<Deaf>();
    StayListener* listener = nullptr;
    switch (c.where) {
      case Where::ColliderChild: listener = &part.AddComponent<StayListener>(); break;
      case Where::BodyParent: listener = &crate.AddComponent<StayListener>(); break;
      case Where::OtherSide: listener = &ground.gameObject().AddComponent<StayListener>(); break;
      case Where::InheritedOnCollider: listener = &part.AddComponent<StayListenerByInheritance>(); break;
    }
    RunFrames(world, 30, 0.02);
    // Up to ten steps may pass without a stay, which covers the fall and the enter.
    EXPECT_GE(listener->stays, 20) << "of 30 steps, the first few falling";
  }
}

// Handlers that change the world under the contact loop; each runs a small pile-up for a while.
TEST(PhysicsContacts, HandlersMayChangeAnythingDuringDelivery) {
  struct Case {
    const char* name;
    // Called with the killer's view of the hit, so gameObject and rigidbody belong to the box that
    // landed, and otherCollider is the killer's.
    std::function<void(World&, const Collision2D&)> handler;
  };
  const Case cases[] = {
      {"destroy the other object", [](World& w, const Collision2D& c) { w.Destroy(*c.gameObject); }},
      {"deactivate it", [](World&, const Collision2D& c) { c.gameObject->SetActive(false); }},
      {"deactivate then destroy", [](World& w, const Collision2D& c) {
         c.gameObject->SetActive(false);
         w.Destroy(*c.gameObject);
       }},
      {"disable its collider", [](World&, const Collision2D& c) { c.collider->SetEnabled(false); }},
      {"destroy its body", [](World& w, const Collision2D& c) {
         if (c.rigidbody) w.Destroy(*c.rigidbody);
       }},
      {"make it kinematic", [](World&, const Collision2D& c) {
         if (c.rigidbody) c.rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
       }},
      {"make it static", [](World&, const Collision2D& c) {
         if (c.rigidbody) c.rigidbody->SetBodyType(RigidbodyType2D::Static);
       }},
      {"re-parent it under the killer", [](World&, const Collision2D& c) {
         c.transform->SetParent(&c.otherCollider->transform());
       }},
      {"pin it with a new hinge", [](World&, const Collision2D& c) {
         if (c.rigidbody) c.gameObject->AddComponent<HingeJoint2D>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world({RW_DATA_DIR});
    auto& killer = StaticBox(world, "Killer", {0, -0.5f}, {20, 1});
    auto& probe = killer.gameObject().AddComponent<ContactProbe>();
    probe.onEnter = [&](const Collision2D& hit) { c.handler(world, hit); };
    for (int i = 0; i < 6; ++i) {
      // Load boxes start at heights 1.0 to 2.5 and each Top box 1.2 above its Load, so the
      // landings are spread over different steps instead of all falling in one.
      DynamicBox(world, "Load" + std::to_string(i), {-2.5f + i, 1.f + 0.3f * i}, {0.8f, 0.8f});
      DynamicBox(world, "Top" + std::to_string(i), {-2.5f + i, 2.2f + 0.3f * i}, {0.8f, 0.8f});
    }
    RunFor(world, 3);
    EXPECT_GE(probe.enters, 1);
    // 3 s at 0.02 s a step: no step was lost to what a handler did.
    EXPECT_EQ(Steps(world), 150);
  }
}

TEST(PhysicsContacts, ABodyMovedByItsTransformWakesAndMeetsWhatItIsMovedInto) {
  World world({RW_DATA_DIR});
  StaticBox(world, "Ground", {0, -0.5f}, {20, 1});
  StaticBox(world, "Wall", {3, 1}, {0.5f, 2});
  Rigidbody2D& box = DynamicBox(world, "Box", {0, 0.5f}, {1, 1});
  auto& probe = box.gameObject().AddComponent<ContactProbe>();
  RunFor(world, 2);  // long enough to fall asleep on the ground
  // The moves below can show waking only if the box is asleep first.
  ASSERT_FALSE(box.IsAwake());
  probe.enters = 0;
  // The wall's near face is at 3 - 0.25 = 2.75, so the box, reaching 0.5 to each side, meets it at
  // x = 2.25, after about 75 moves of 0.03; 120 is the limit for giving up.
  for (int i = 0; i < 120 && probe.lastOther != "Wall"; ++i) {
    box.transform().SetPosition(box.transform().position() + glm::vec3(0.03f, 0, 0));
    world.Frame(1.0 / 60);
  }
  EXPECT_EQ(probe.lastOther, "Wall");
  // At most 0.05 past first touch, so the moves did not carry the box through the wall.
  EXPECT_LT(box.transform().position().x, 2.3f);
}

}  // namespace
}  // namespace rw::test
