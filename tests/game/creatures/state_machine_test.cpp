/*
 * Steps FSM::StateManager by hand and checks which state hooks run, in what order and with what
 * running time, then checks what StateFactory builds. In the table test the states are recorders
 * that append to one journal, so a script of calls is judged by comparing whole journals. Time
 * passes only through StepFrame, which counts clock.deltaTime for each call.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collision_2d.h"
#include "game/gameplay/creatures/fsm/npc_state_configure.h"
#include "game/gameplay/creatures/fsm/state_factory.h"
#include "game/gameplay/creatures/fsm/state_manager.h"
#include "game/gameplay/creatures/npc_state_idle.h"
#include "game/gameplay/creatures/npc_state_jump.h"
#include "support/log_capture.h"

namespace rw::test {
namespace {

using FSM::StateManager;
using FSM::StateType;
using Journal = std::vector<std::string>;

// Their numeric values, 101 and 102, are the ids that appear in the journals below.
constexpr StateType kIdle = StateType::NPC_STATE_IDLE;
constexpr StateType kPatrol = StateType::NPC_STATE_PATROL;

// Writes every hook it receives, with the running time it was given.
class RecordingState : public FSM::StateBase {
 public:
  // The journal is held by reference and must outlive the state. Sharing one list keeps the order
  // of hooks across a switch, such as end 101 before enter 102.
  RecordingState(StateManager& machine, Journal& journal, int id) : StateBase(machine), journal_(journal), id_(id) {}
  void StateEnter(const FSM::StateArgs&) override { Note("enter"); }
  void StateUpdate(float t) override { Note("update", t); }
  void StatePhysicsUpdate(float t) override { Note("physics", t); }
  void StateEnd(float t) override { Note("end", t); }
  void StateContactEnter(const Collision2D&) override { Note("contact"); }

 private:
  void Note(const char* what) { journal_.push_back(fmt::format("{} {}", what, id_)); }
  // Two decimals hide the rounding error of adding 0.1f repeatedly, so entries can be compared as
  // text.
  void Note(const char* what, float t) { journal_.push_back(fmt::format("{} {} {:.2f}", what, id_, t)); }
  Journal& journal_;
  int id_;
};

// Makes one configuration for each type, in order and with repeats kept, which the duplicate test
// depends on.
std::vector<std::shared_ptr<FSM::StateBaseConfigure>> Configs(std::initializer_list<StateType> types) {
  std::vector<std::shared_ptr<FSM::StateBaseConfigure>> out;
  for (StateType type : types) {
    auto c = std::make_shared<FSM::NPCStateConfigure>();
    c->stateType = type;
    out.push_back(c);
  }
  return out;
}

// A machine of recording states over a clock that steps 0.1 s a frame.
struct Rig {
  // Order matters: members are built from top to bottom and destroyed in reverse, so clock,
  // journal and configurations exist before the machine uses them and are still there when its
  // states go away.
  Time clock;
  Journal journal;
  std::vector<std::shared_ptr<FSM::StateBaseConfigure>> configs = Configs({kIdle, kPatrol});
  // The lambda captures this, so a rig must stay where it was built and not be copied or moved.
  StateManager machine{clock, &configs, [this](StateManager& m, std::shared_ptr<FSM::StateBaseConfigure> c) {
                         return std::make_unique<RecordingState>(m, journal, static_cast<int>(c->stateType));
                       }};
  Rig() { clock.deltaTime = 0.1f; }
};

TEST(StateManagerTest, CasesOfSwitchingPausingAndDestroying) {
  struct Case {
    const char* name;
    std::function<void(StateManager&)> script;
    Journal expected;
    StateType type;
  };
  auto frames = [](StateManager& m, int n) {
    for (int i = 0; i < n; ++i) m.StepFrame();
  };
  const Collision2D contact{};
  const Case cases[] = {
      {"change to the current type does nothing",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 2);
         // Time running on to 0.30 without a second enter shows that the request did not restart
         // the state.
         m.ChangeState(kIdle);
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10", "update 101 0.20", "update 101 0.30"},
       kIdle},
      {"forced change to the current type ends, enters and restarts the clock",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 2);
         // StateEnd gets the 0.20 run so far, and the next update starts at 0.10 again.
         m.ForceChangeState(kIdle);
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10", "update 101 0.20", "end 101 0.20", "enter 101", "update 101 0.10"},
       kIdle},
      {"a pause stops updates but not physics or contacts, and is not counted",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 1);
         m.Pause();
         frames(m, 2);
         // Physics gets 0.30 here, one running frame and two paused ones. The pause is taken off
         // once it is over, so the fourth frame updates with 0.40 - 0.20 = 0.20.
         m.StepPhysics();
         m.ContactEnter(contact);
         m.Resume();
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10", "physics 101 0.30", "contact 101", "update 101 0.20"},
       kIdle},
      {"a second pause or resume changes nothing",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 1);
         m.Pause();
         frames(m, 1);
         // Were the pause to start again here, only the second paused frame would be taken off and
         // the last update would read 0.30 instead of 0.20.
         m.Pause();
         frames(m, 1);
         m.Resume();
         m.Resume();
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10", "update 101 0.20"},
       kIdle},
      {"StateEnd gets the time since the switch without pauses",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 1);
         m.Pause();
         frames(m, 1);
         m.Resume();
         frames(m, 1);
         // Three frames have passed, one of them paused, so StateEnd gets 0.20; patrol then starts
         // from 0.00, as the physics step shows.
         m.ChangeState(kPatrol);
         m.StepPhysics();
       },
       {"enter 101", "update 101 0.10", "update 101 0.20", "end 101 0.20", "enter 102", "physics 102 0.00"},
       kPatrol},
      {"frames the owner skips are not counted",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 1);
         // Physics steps add no time: both get the 0.10 of the last frame, and the next frame
         // moves on to 0.20.
         m.StepPhysics();
         m.StepPhysics();
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10", "physics 101 0.10", "physics 101 0.10", "update 101 0.20"},
       kIdle},
      {"an unconfigured type is ignored",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         // Neither call may end the running idle state, so the journal holds no end entry.
         m.ChangeState(StateType::NPC_STATE_DEAD);
         m.ForceChangeState(StateType::NPC_STATE_DEAD);
         frames(m, 1);
       },
       {"enter 101", "update 101 0.10"},
       kIdle},
      {"a destroyed machine reaches no state and ignores switches",
       [&](StateManager& m) {
         m.ChangeState(kIdle);
         frames(m, 1);
         // The running state gets no StateEnd: the journal stops at the last update.
         m.Destroy();
         frames(m, 1);
         m.StepPhysics();
         m.ContactEnter(contact);
         m.ChangeState(kPatrol);
         m.ForceChangeState(kIdle);
       },
       {"enter 101", "update 101 0.10"},
       StateType::NONE},
  };
  // A new rig for each case keeps the time and journal of one script out of the next.
  for (const Case& c : cases) {
    Rig rig;
    c.script(rig.machine);
    EXPECT_EQ(rig.journal, c.expected) << c.name;
    EXPECT_EQ(rig.machine.currentStateType, c.type) << c.name;
  }
}

TEST(StateManagerTest, DestroyLeavesAPausedEmptyMachine) {
  Rig rig;
  rig.machine.ChangeState(kIdle);
  rig.machine.StepFrame();
  rig.machine.Destroy();
  EXPECT_EQ(rig.machine.GetCurrentState(), nullptr);
  EXPECT_TRUE(rig.machine.paused());
  EXPECT_EQ(rig.machine.lastStateStartTime(), 0);
  EXPECT_EQ(rig.machine.pauseTime(), 0);
  // The configured types are gone as well, not just the current state.
  EXPECT_FALSE(rig.machine.HasState(kIdle));
}

TEST(StateManagerTest, FirstOfATypeWinsAndTheRepeatIsLogged) {
  // Must exist before the machine, whose constructor writes the message.
  LogCapture log;
  Time clock;
  auto configs = Configs({kIdle, StateType::NPC_STATE_JUMP, kIdle});
  StateManager machine(clock, &configs);
  EXPECT_TRUE(log.Contains("不能在一个物体上配置具有相同状态类型的状态！state:NPC_STATE_IDLE"));
  // Exactly one line: the first idle and the jump configuration pass without a message.
  EXPECT_EQ(log.lines.size(), 1u);
  machine.ChangeState(kIdle);
  // Both idle configurations have the same type, so only comparing pointers tells that the first
  // one was kept.
  EXPECT_EQ(machine.GetCurrentState()->stateConfigure, configs[0]);
  // A null list gives a machine without states, and the switch is ignored.
  StateManager empty(clock, nullptr);
  empty.ChangeState(kIdle);
  EXPECT_EQ(empty.currentStateType, StateType::NONE);
}

TEST(StateManagerTest, ATypeWithoutAClassIsACurrentTypeWithoutAState) {
  Time clock;
  auto configs = Configs({kIdle, StateType::NPC_STATE_BEGIN});
  StateManager machine(clock, &configs);
  machine.ChangeState(kIdle);
  // This type is configured but gets no state object, so the switch goes through with a null
  // state, unlike a switch to an unconfigured type, which is ignored.
  machine.ChangeState(StateType::NPC_STATE_BEGIN);
  EXPECT_EQ(machine.currentStateType, StateType::NPC_STATE_BEGIN);
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  machine.StepFrame();  // nothing to reach, nothing breaks
  machine.ChangeState(kIdle);
  EXPECT_NE(machine.GetCurrentState(), nullptr);
}

TEST(StateFactoryTest, MakesTheClassOfEachCreatureTypeAndNothingElse) {
  Time clock;
  StateManager machine(clock, nullptr);
  EXPECT_EQ(FSM::StateFactory::CreateState(machine, nullptr), nullptr);
  // 100 and 108 lie directly outside the range 101 to 107; the factory must return null there and
  // not fall back on some class.
  for (int value : {0, 100, 108, 199}) {
    auto config = Configs({static_cast<StateType>(value)})[0];
    EXPECT_EQ(FSM::StateFactory::CreateState(machine, config), nullptr) << value;
  }
  for (int value = 101; value <= 107; ++value) {
    auto config = Configs({static_cast<StateType>(value)})[0];
    auto state = FSM::StateFactory::CreateState(machine, config);
    // ASSERT ends the test here on null, because the lines below dereference state.
    ASSERT_NE(state, nullptr) << value;
    EXPECT_EQ(state->stateConfigure, config);
    EXPECT_EQ(&state->stateMachine, &machine);
  }
  // The loop above only proves that something is made; these casts check the concrete class for
  // two of the types.
  auto idle = FSM::StateFactory::CreateState(machine, Configs({kIdle})[0]);
  auto jump = FSM::StateFactory::CreateState(machine, Configs({StateType::NPC_STATE_JUMP})[0]);
  EXPECT_NE(dynamic_cast<NPCStateIdle*>(idle.get()), nullptr);
  EXPECT_NE(dynamic_cast<NPCStateJump*>(jump.get()), nullptr);
}

}  // namespace
}  // namespace rw::test
