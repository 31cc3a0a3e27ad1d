#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/gameplay/rope/rope_manager.h"
#include "game/gameplay/water_fire/fire_manager.h"
#include "game/gameplay/water_fire/fire_source.h"
#include "game/gameplay/water_fire/hydrant.h"

namespace {

// A level loaded on its own and played into its busiest state: the hydrant's jet running (a ray
// and a push every step, the splash emitting) and one fire flared, the other still burning.
struct BusyLevel {
  rw::World world{{RW_DATA_DIR}};
  explicit BusyLevel(const std::string& scene) {
    rw::RopeManager::Instance = nullptr;
    rw::FireManager::Instance = nullptr;
    rw::SceneManager::Of(world).LoadScene(scene);
    world.Frame(1.0 / 60);
    for (rw::Hydrant* hydrant : world.FindObjectsOfType<rw::Hydrant>()) hydrant->Flush();
    if (auto fires = world.FindObjectsOfType<rw::FireSource>(); !fires.empty()) fires.front()->Lost();
    for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60);
  }
};

void Frames(benchmark::State& state, const std::string& scene, bool draw) {
  BusyLevel level(scene);
  auto device = rw::MakeOffscreenDevice({750, 1334});
  if (draw) level.world.system<rw::RenderSystem>().Attach(device.get());
  level.world.Frame(1.0 / 60);  // rasterise the pictures once
  for (auto _ : state) level.world.Frame(1.0 / 60);
  level.world.system<rw::RenderSystem>().Attach(nullptr);
}

}  // namespace

// The heaviest water-and-fire level, drawn headless at the reference size.
static void BM_Level11Frame(benchmark::State& state) { Frames(state, "level11", true); }
BENCHMARK(BM_Level11Frame)->Unit(benchmark::kMillisecond);

// The same without a device: physics, the jet's rays, particles, ropes.
static void BM_Level11FrameWithoutDrawing(benchmark::State& state) { Frames(state, "level11", false); }
BENCHMARK(BM_Level11FrameWithoutDrawing)->Unit(benchmark::kMillisecond);

// Levels of the earlier kinds, for comparison.
static void BM_Level10Frame(benchmark::State& state) { Frames(state, "level10", true); }
BENCHMARK(BM_Level10Frame)->Unit(benchmark::kMillisecond);
static void BM_Level13Frame(benchmark::State& state) { Frames(state, "level13", true); }
BENCHMARK(BM_Level13Frame)->Unit(benchmark::kMillisecond);
