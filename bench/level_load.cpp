// Loading a level in a running game, after the first: from the game manager's GoLevel to the
// level standing, frames through the loading screen included.
#include <benchmark/benchmark.h>

#include "bench/bench_session.h"

namespace rw::bench {
namespace {

void BM_LevelLoad(benchmark::State& state, const std::string& level) {
  auto session = SessionOn("level1");
  World& world = session->world();
  int frames = 0;
  for (auto _ : state) {
    GameManager::Instance.Get()->GoLevel(level);
    frames = WaitForLevel(world);
  }
  state.counters["frames"] = frames;
}

const bool kRegistered [[maybe_unused]] = [] {
  for (const std::string& level : LevelsWithSolutions())
    benchmark::RegisterBenchmark(("BM_LevelLoad/" + level).c_str(), BM_LevelLoad, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  return true;
}();

}  // namespace
}  // namespace rw::bench
