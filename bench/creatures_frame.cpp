#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/gameplay/creatures/npc_controller.h"

// A frame of a creature level (the wolf level, its ropes and hero) with six wolves on the floor,
// each casting its landing circle and its sight rays and patrolling every frame. The counter says
// how many were still walking when the timing began.
static void BM_SixCreaturesFrame(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  rw::SceneManager::Of(world).LoadScene("level14");
  world.Frame(1.0 / 60);
  // The floor is theirs: no trap, and the patrol reaches the door.
  world.Find("SteelTrap")->SetActive(false);
  rw::GameObject* left = world.Find("PatrolLeft");
  rw::GameObject* right = world.Find("PatrolRight");
  right->transform().SetPosition({2.4f, -2.6f, 0});
  for (float x : {-2.7f, -1.6f, 0.2f, 1.0f, 2.2f}) {
    rw::GameObject& wolf = rw::Assets::Of(world).Instantiate("templates/creatures/Wolf");
    wolf.transform().SetPosition({x, -2.6f, 0});
    auto* npc = wolf.GetComponent<rw::NPCController>();
    npc->leftPos = left->transform();
    npc->rightPos = right->transform();
  }
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);  // settle on the floor
  int walking = 0;
  for (auto* npc : world.FindObjectsOfType<rw::NPCController>())
    walking += npc->onLand && npc->CurrentStateType() == FSM::StateType::NPC_STATE_PATROL;
  for (auto _ : state) world.Frame(1.0 / 60);
  state.counters["walking"] = walking;
}
BENCHMARK(BM_SixCreaturesFrame)->Unit(benchmark::kMillisecond);

// The same level with only its own wolf, for comparison.
static void BM_OneCreatureFrame(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  rw::SceneManager::Of(world).LoadScene("level14");
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_OneCreatureFrame)->Unit(benchmark::kMillisecond);
