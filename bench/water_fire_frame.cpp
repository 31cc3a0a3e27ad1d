// A frame of the busiest water-and-fire level, in the same session and at the same screen as the
// drawn level frames (drawn_frame.cpp), so the figures sit side by side.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_session.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "game/gameplay/water_fire/fire_source.h"
#include "game/gameplay/water_fire/hydrant.h"

namespace rw::bench {
namespace {

// The level played into its busiest state: every hydrant's jet running (a ray and a push every
// step, the splash emitting) and the first fire flared, the others still burning.
void MakeBusy(World& world) {
  for (Hydrant* hydrant : world.FindObjectsOfType<Hydrant>()) hydrant->Flush();
  if (auto fires = world.FindObjectsOfType<FireSource>(); !fires.empty()) fires.front()->Lost();
}

void BM_BusyLevelFrame(benchmark::State& state, const char* level, bool draw) {
  auto session = SessionOn(level);
  World& world = session->world();
  MakeBusy(world);
  auto device = MakeOffscreenDevice({750, 1334});
  if (draw) world.system<RenderSystem>().Attach(device.get());
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // rasters made, particles flowing
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kFrame);
    worst = std::max(worst, SecondsSince(start));
  }
  state.counters["worst_ms"] = worst * 1e3;
  world.system<RenderSystem>().Attach(nullptr);
}

BENCHMARK_CAPTURE(BM_BusyLevelFrame, level11_drawn, "level11", true)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_BusyLevelFrame, level11_world_only, "level11", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_BusyLevelFrame, level12_drawn, "level12", true)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_BusyLevelFrame, level13_drawn, "level13", true)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace rw::bench
