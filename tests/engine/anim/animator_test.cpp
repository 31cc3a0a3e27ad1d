/*
 * Drives Animator state machines and Animation clips frame by frame in a small world and checks
 * states, callbacks and transforms. Controllers and clips are mostly built in memory by the
 * helpers, assigned to a component and then advanced with RunFrames, where 60 frames make one
 * second. State callbacks write to one shared journal, which AnimFixture empties when it is made.
 * The last test instead loads controllers from JSON and expects errors that point at the bad name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/asset_error.h"
#include "engine/core/world.h"
#include "support/scene.h"
#include "support/temp_dir.h"

namespace rw::test {
namespace {

// One list for the whole process, so callbacks can reach it without a pointer to the fixture.
// Entries pile up until the next AnimFixture clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Registered under its type name so that a state can ask for it by the string "JournalBehaviour".
// Its "behaviour" prefix tells its entries apart from those StateProbe writes for the same state.
struct JournalBehaviour : StateMachineBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Journal().push_back("behaviour enter " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Journal().push_back("behaviour exit " + s.name); }
};
RW_REGISTER_STATE_BEHAVIOUR(JournalBehaviour);

// Sits on the same object as the Animator and hears its state changes. Methods publishes Ping by
// name, which is how a clip event finds it.
struct StateProbe : Component, IAnimatorStateListener {
  void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo& s) override { Journal().push_back("enter " + s.name); }
  void OnAnimatorStateExit(Animator&, const AnimatorStateInfo& s) override { Journal().push_back("exit " + s.name); }
  void Methods(MethodTable& m) override { m("Ping", [this] { ++pings; }); }
  int pings = 0;
};

// An empty `from` is used for the any-state transitions, which are kept in a list of their own.
AnimatorTransition To(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  return t;
}

// The first name becomes the default state, so `states` must not be empty: front() on an empty
// list is undefined. States start without a clip; a test that needs one sets it afterwards.
std::shared_ptr<AnimatorController> Controller(std::vector<AnimatorParameter> params, std::vector<std::string> states) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = std::move(params);
  for (auto& s : states) c->states.push_back({s, nullptr, 1, {}});
  c->defaultState = c->states.front().name;
  return c;
}

// The world owns the object and both components, and the raw pointers here are valid as long as it
// lives. The Animator starts without a controller; each test assigns one before it runs frames.
struct AnimFixture {
  AnimFixture() : world({RW_DATA_DIR}) {
    Journal().clear();
    object = &world.CreateObject("Hero");
    probe = &object->AddComponent<StateProbe>();
    animator = &object->AddComponent<Animator>();
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
  World world;
  GameObject* object;
  StateProbe* probe;
  Animator* animator;
};

TEST(Animator, ATriggerFiresOneTransitionOnce) {
  AnimFixture f;
  auto c = Controller({{"Go", AnimatorParameterType::Trigger}}, {"A", "B"});
  // Both transitions wait for the same trigger, so one that stayed set would send the state back
  // and forth over the five frames.
  c->transitions = {To("A", "B", {{"Go"}}), To("B", "A", {{"Go"}})};
  f.animator->controller = c;
  test::RunFrames(f.world, 1);
  EXPECT_EQ(f.State(), "A");
  f.animator->SetTrigger("Go");
  test::RunFrames(f.world, 5);
  EXPECT_EQ(f.State(), "B");  // used up by A->B, so B->A does not follow
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "enter B"), 1);
  f.animator->SetTrigger("Go");
  // Set and reset with no frame between them, the trigger must leave no trace.
  f.animator->ResetTrigger("Go");
  test::RunFrames(f.world, 3);
  EXPECT_EQ(f.State(), "B");
}

TEST(Animator, ABoolHoldsAStateWhileSet) {
  AnimFixture f;
  auto c = Controller({{"Move", AnimatorParameterType::Bool}}, {"Idle", "Run"});
  c->transitions = {To("Idle", "Run", {{"Move", ConditionMode::If}}), To("Run", "Idle", {{"Move", ConditionMode::IfNot}})};
  f.animator->controller = c;
  f.animator->SetBool("Move", true);
  // Looks after every frame, because a state that flickered between Run and Idle could still end
  // on the right one.
  for (int i = 0; i < 30; ++i) {
    test::RunFrames(f.world, 1);
    EXPECT_EQ(f.State(), "Run");
  }
  EXPECT_TRUE(f.animator->GetBool("Move"));
  f.animator->SetBool("Move", false);
  test::RunFrames(f.world, 1);
  EXPECT_EQ(f.State(), "Idle");
}

TEST(Animator, AnIntegerPicksOneOfFiveStates) {
  AnimFixture f;
  auto c = Controller({{"Special", AnimatorParameterType::Int}}, {"None", "S1", "S2", "S3", "S4", "S5"});
  // For k = 3 this adds a transition from any state to S3 when Special equals 3. None is reached
  // by Special being less than 1, so 0 leads back to it.
  for (int k = 1; k <= 5; ++k)
    c->anyStateTransitions.push_back(To("", "S" + std::to_string(k), {{"Special", ConditionMode::Equals, float(k)}}));
  c->anyStateTransitions.push_back(To("", "None", {{"Special", ConditionMode::Less, 1}}));
  f.animator->controller = c;
  // The values jump about and end at 0, so the machine moves between states that have no direct
  // transition of their own and finally returns to the default.
  for (int k : {3, 1, 5, 2, 4, 0}) {
    f.animator->SetInteger("Special", k);
    test::RunFrames(f.world, 2);
    EXPECT_EQ(f.State(), k == 0 ? "None" : "S" + std::to_string(k));
    EXPECT_EQ(f.animator->GetInteger("Special"), k);
  }
}

TEST(Animator, LeaveThenEnterCallbacksArriveInOrder) {
  AnimFixture f;
  auto c = Controller({{"Jump", AnimatorParameterType::Trigger}, {"Land", AnimatorParameterType::Trigger}},
                      {"Run", "Jump", "Land"});
  // Index 1 is Jump, the only state here with a behaviour, so the journal shows where behaviour
  // calls fall relative to the listener's.
  c->states[1].behaviours = {"JournalBehaviour"};
  c->transitions = {To("Run", "Jump", {{"Jump"}}), To("Jump", "Land", {{"Land"}})};
  f.animator->controller = c;
  test::RunFrames(f.world, 1);
  f.animator->SetTrigger("Jump");
  test::RunFrames(f.world, 1);
  f.animator->SetTrigger("Land");
  test::RunFrames(f.world, 1);
  // The default state is entered like any other, hence the leading "enter Run". On both entering
  // and leaving Jump, the behaviour is called before the component, and a state's exit comes
  // before the next one's enter.
  const std::vector<std::string> want = {"enter Run",       "exit Run",       "behaviour enter Jump", "enter Jump",
                                         "behaviour exit Jump", "exit Jump", "enter Land"};
  EXPECT_EQ(Journal(), want);
}

TEST(Animator, ExitTimeWaitsForTheClip) {
  AnimFixture f;
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 0.5f;
  auto c = Controller({}, {"Intro", "Loop"});
  c->states[0].clip = clip;
  // With no conditions, the exit time alone holds this transition back.
  AnimatorTransition t = To("Intro", "Loop", {});
  t.hasExitTime = true;
  c->transitions = {t};
  f.animator->controller = c;
  test::RunFrames(f.world, 25);  // 0.42 s
  EXPECT_EQ(f.State(), "Intro");
  // Now 33 frames have run, 0.55 s, which is past the clip's 0.5 s.
  test::RunFrames(f.world, 8);
  EXPECT_EQ(f.State(), "Loop");
}

TEST(AnimationClipPlayback, AnEventCallsTheNamedMethodOncePerPass) {
  for (bool loop : {true, false}) {
    AnimFixture f;
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.5f;
    clip->loop = loop;
    // A looping clip passes this event at 0.25 s and 0.75 s, giving two pings in the second that
    // runs. A clip that plays once passes it at 0.25 s and has stopped by 0.5 s.
    clip->events = {{0.25f, "Ping"}};
    auto& animation = f.object->AddComponent<Animation>();
    animation.clip = clip;
    animation.Play();
    test::RunFrames(f.world, 60);  // one second: two passes of a looping clip
    EXPECT_EQ(f.probe->pings, loop ? 2 : 1) << loop;
    EXPECT_EQ(animation.isPlaying(), loop);
  }
}

TEST(AnimationClipPlayback, CurvesMoveChildrenAndSwitchThemOff) {
  AnimFixture f;
  // Curve paths are relative to the object that holds the Animation, so this arm is addressed as
  // "Body/Arm".
  GameObject& arm = f.world.CreateObject("Arm", &f.world.CreateObject("Body", &f.object->transform()).transform());
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  // After 30 frames, 0.5 s, x is halfway from 0 to 2 and the angle halfway from 0 to 90. The
  // constant curve holds its 1 until the key at 0.75 s, so the arm is still on then, and off after
  // 50 frames, 0.83 s.
  clip->curves = {{"Body/Arm", "localPosition.x", {{0, 0}, {1, 2}}},
                  {"Body/Arm", "localEulerAngles.z", {{0, 0}, {1, 90}}},
                  {"Body/Arm", "m_IsActive", {{0, 1}, {0.75f, 0}}, CurveInterpolation::Constant}};
  auto& animation = f.object->AddComponent<Animation>();
  animation.clip = clip;
  animation.Play();
  test::RunFrames(f.world, 30);
  EXPECT_NEAR(arm.transform().localPosition().x, 1, 0.02f);
  EXPECT_NEAR(arm.transform().localEulerAngles().z, 45, 1);
  EXPECT_TRUE(arm.activeSelf());
  test::RunFrames(f.world, 20);
  EXPECT_FALSE(arm.activeSelf());
}

// Two angle curves on one transform build one triple: a facing of 180 about y read back from
// the rotation would come out as 180 about x and z, and the turn about z would then go wrong.
TEST(AnimationClipPlayback, AngleCurvesOnOneTransformKeepTheirTriple) {
  AnimFixture f;
  GameObject& arm = f.world.CreateObject("Arm", &f.object->transform());
  GameObject& expected = f.world.CreateObject("Expected");
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  // The scale curve stands between the two angle curves, so the angles have to be joined even when
  // they are not neighbours in the list.
  clip->curves = {{"Arm", "localEulerAngles.y", {{0, 180}, {1, 180}}},
                  {"Arm", "localScale.y", {{0, 1}, {1, 3}}},
                  {"Arm", "localEulerAngles.z", {{0, 0}, {1, 90}}}};
  auto& animation = f.object->AddComponent<Animation>();
  animation.clip = clip;
  animation.Play();
  test::RunFrames(f.world, 30);
  const float z = arm.transform().localEulerAngles().z;
  expected.transform().SetLocalEulerAngles({0, 180, 45});
  const glm::quat want = expected.transform().localRotation(), got = arm.transform().localRotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // 1 means equal, whichever sign came out.
  EXPECT_NEAR(std::abs(glm::dot(want, got)), 1, 1e-3f) << "z read back as " << z;
  EXPECT_NEAR(arm.transform().localScale().y, 2, 0.05f);
}

// A turn about z keeps the factor of x and y it was built with: that factor must follow x when x
// moves too.
TEST(AnimationClipPlayback, ATurnFollowsEveryAngleThatMoves) {
  AnimFixture f;
  GameObject& arm = f.world.CreateObject("Arm", &f.object->transform());
  GameObject& expected = f.world.CreateObject("Expected");
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  // The z curve comes first, so the x that moves later in the list must still reach the finished
  // rotation.
  clip->curves = {{"Arm", "localEulerAngles.z", {{0, 0}, {1, 90}}}, {"Arm", "localEulerAngles.x", {{0, 0}, {1, 30}}}};
  auto& animation = f.object->AddComponent<Animation>();
  animation.clip = clip;
  animation.Play();
  // The frames add up: the first step ends at 0.25 s with a quarter of each range, x 7.5 of 30 and
  // z 22.5 of 90, and the second at 0.5 s with half.
  for (const auto& [frames, x, z] : {std::tuple{15, 7.5f, 22.5f}, {15, 15.f, 45.f}}) {
    test::RunFrames(f.world, frames);
    expected.transform().SetLocalEulerAngles({x, 0, z});
    EXPECT_NEAR(std::abs(glm::dot(expected.transform().localRotation(), arm.transform().localRotation())), 1, 1e-4f)
        << "at x " << x << ", z " << z;
  }
}

// A loaded clip keeps its keys' slopes worked out; a curve without them must give the same bits.
TEST(AnimationClipPlayback, KeptSlopesGiveTheSameValues) {
  // Uneven key spacing, a dip below zero and a flat end give the slopes different values to work
  // out.
  PropertyCurve worked{"", "localPosition.x", {{0, 0}, {0.3f, 2}, {0.5f, -1}, {0.9f, 4}, {1, 4}}, CurveInterpolation::Smooth};
  PropertyCurve kept = worked;
  kept.PrepareSlopes();
  ASSERT_EQ(kept.slopes.size(), kept.keys.size());
  for (int i = 0; i <= 100; ++i) {
    const float t = i / 100.f;
    const float a = worked.Evaluate(t), b = kept.Evaluate(t);
    // Compares bytes, since == would accept 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "at " << t << ": " << a << " and " << b;
  }
}

TEST(AnimatorController, BadNamesAreLoadErrorsThatSayWhere) {
  const test::TempDir temp;
  const auto& dir = temp.path();
  // Pairs a controller that has one bad name or mode with the JSON path its error must contain.
  // The last case uses the mode If on an Int parameter.
  struct Case {
    const char* json;
    const char* where;
  } cases[] = {
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere"}]})", "/transitions/0/to"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
       "/transitions/0/conditions/0/parameter"},
      {R"({"states": [{"name": "A", "behaviours": ["NoSuchBehaviour"]}]})", "/states/0/behaviours/0"},
      {R"({"parameters": [{"name": "N", "type": "Int"}], "states": [{"name": "A"}],
           "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "N", "mode": "If"}]}]})",
       "/anyStateTransitions/0/conditions/0/mode"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "bad.json") << c.json;
    // Every case rewrites the same file, so a fresh World makes sure nothing loaded for an earlier
    // case is reused.
    World world({dir});
    try {
      Assets::Of(world).Load<AnimatorController>("bad");
      // Reached only when the load did not throw, which is itself the failure.
      ADD_FAILURE() << "loaded " << c.json;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rw::test
