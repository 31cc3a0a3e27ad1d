// A drawn frame of each level at the reference screen (750 x 1334) in the software renderer,
// the interface included, as a phone-class budget would see it: median and worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_session.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"

namespace rw::bench {
namespace {

void BM_DrawnFrame(benchmark::State& state, const std::string& level) {
  auto session = SessionOn(level);
  World& world = session->world();
  auto device = MakeOffscreenDevice({750, 1334});
  world.system<RenderSystem>().Attach(device.get());
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // rasters made, caches settled
  std::vector<double> times;
  double redrawn = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kFrame);
    times.push_back(SecondsSince(start) * 1e3);
    redrawn += world.system<RenderSystem>().redrawnLastFrame();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
  state.counters["drawers"] = world.system<RenderSystem>().drawnLastFrame();
  state.counters["cached"] = world.system<RenderSystem>().cachedLastFrame();
  // The share of the screen drawn again in a frame, on average (1: every frame drawn whole).
  state.counters["redrawn"] = redrawn / static_cast<double>(times.size()) / (750.0 * 1334.0);
  world.system<RenderSystem>().Attach(nullptr);
}

const bool kRegistered [[maybe_unused]] = [] {
  for (const std::string& level : LevelsWithSolutions())
    benchmark::RegisterBenchmark(("BM_DrawnFrame/" + level).c_str(), BM_DrawnFrame, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
  return true;
}();

}  // namespace
}  // namespace rw::bench
