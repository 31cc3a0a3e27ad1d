// A drawn frame of a level at the reference screen (750 x 1334) in the software renderer, the
// interface included, as a phone-class budget would see it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_session.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"

namespace rw::bench {
namespace {

void BM_DrawnFrame(benchmark::State& state, const char* level) {
  auto session = SessionOn(level);
  World& world = session->world();
  auto device = MakeOffscreenDevice({750, 1334});
  world.system<RenderSystem>().Attach(device.get());
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // rasters made, caches warm
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kFrame);
    worst = std::max(worst, SecondsSince(start));
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["drawers"] = world.system<RenderSystem>().drawnLastFrame();
  state.counters["cached"] = world.system<RenderSystem>().cachedLastFrame();
  world.system<RenderSystem>().Attach(nullptr);
}

BENCHMARK_CAPTURE(BM_DrawnFrame, level1, "level1")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawnFrame, level7, "level7")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawnFrame, level8, "level8")->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawnFrame, level10, "level10")->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace rw::bench
