#pragma once
// A creature and its surroundings built in code: ground, the creature's parts and the states it has.
#include <initializer_list>
#include <memory>

#include "game/gameplay/creatures/fsm/npc_state_configure.h"
#include "game/gameplay/creatures/npc_controller.h"
#include "support/scene.h"
#include "support/victim.h"

namespace rw::test {

inline GameObject& Ground(World& world, float x, float width) {
  GameObject& floor = Place(world, "Ground", {x, -0.5f}, "Ground", "Floor");
  Box(floor, {width, 1});
  return floor;
}

// A creature of 0.6 x 0.6 standing at `at` (its feet), on the "NPC" layer, looking from 0.4 up.
// Its fields are set by `setup` before it wakes, as a loaded scene would.
template <class T, class Setup>
T& MakeCreature(World& world, glm::vec2 at, Setup&& setup, const char* tag = "Wolf") {
  world.BeginLoad();
  GameObject& go = Place(world, "Creature", at, "NPC", tag);
  Box(go, {0.6f, 0.6f}).SetOffset({0, 0.3f});
  Body(go).SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  GameObject& eye = world.CreateObject("RayPoint", &go.transform());
  eye.transform().SetLocalPosition({0, 0.4f, 0});
  GameObject& foot = world.CreateObject("FootPoint", &go.transform());
  foot.transform().SetLocalPosition({0, 0.25f, 0});
  T& creature = go.AddComponent<T>();
  creature.rayPoint = eye.transform();
  creature.footPoint = foot.transform();
  creature.LayerName = "NPC";
  setup(creature);
  world.EndLoad();
  return creature;
}

inline std::vector<std::shared_ptr<FSM::NPCStateConfigure>> States(std::initializer_list<FSM::StateType> types) {
  std::vector<std::shared_ptr<FSM::NPCStateConfigure>> out;
  for (FSM::StateType type : types) {
    out.push_back(std::make_shared<FSM::NPCStateConfigure>());
    out.back()->stateType = type;
  }
  return out;
}

// Something killable standing at `at`, tagged "Player" as the hero is.
inline Victim& Prey(World& world, glm::vec2 at, bool trigger = false) {
  GameObject& go = Place(world, "Prey", at, "Player", "Player");
  Box(go, {0.4f, 1.2f}, trigger).SetOffset({0, 0.6f});
  Body(go, 0);
  return go.AddComponent<Victim>();
}

}  // namespace rw::test
