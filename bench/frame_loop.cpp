// The frame loop alone, per level: the level's winning script played headless from the moment
// the level stands, 10 s of game time, on a throwaway save folder as the sim's. The counter is
// game time over wall time.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/bench_session.h"
#include "engine/input/input.h"

namespace rw::bench {
namespace {

constexpr int kFrames = 600;

// Out of line so that a profiler can collect these frames alone (not the level's loading).
[[gnu::noinline]] void PlayFrames(World& world) {
  for (int i = 0; i < kFrames; ++i) world.Frame(kFrame);
}

void BM_FrameLoop(benchmark::State& state, const std::string& level) {
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SessionOptions options = BenchOptions();
    options.scratchSave = true;
    auto session = SessionOn(level, std::move(options));
    World& world = session->world();
    Input::Of(world).SetSource(LoadInputScript(world, SolutionOf(level)));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    PlayFrames(world);
    wall += SecondsSince(start);
    cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  // Over wall time, and over this process's processor time (steadier on a shared machine).
  state.counters["x_realtime"] = kFrames * kFrame * state.iterations() / wall;
  state.counters["x_realtime_cpu"] = kFrames * kFrame * state.iterations() / cpu;
}

const bool kRegistered [[maybe_unused]] = [] {
  for (const std::string& level : LevelsWithSolutions())
    benchmark::RegisterBenchmark(("BM_FrameLoop/" + level).c_str(), BM_FrameLoop, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  return true;
}();

}  // namespace
}  // namespace rw::bench
