// Start-up and whole processes: a session up to the main menu in this process, and the
// `ropewalk sim` process of each level timed from outside (10 s of game time with its winning
// script, report printed), as game time over wall time. ROPEWALK=path times another build of
// the executable, for side-by-side figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>

#include "bench/bench_session.h"

namespace rw::bench {
namespace {

void BM_StartUpToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    auto session = std::make_unique<GameSession>(BenchOptions());
    SceneManager::Of(session->world()).LoadScene("Main");
    WaitForLevel(session->world());
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr double kSimSeconds = 10;

// User and system time of the processes this one has waited for.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_SimProcess(benchmark::State& state, const std::string& level) {
  const char* other = std::getenv("ROPEWALK");
  const std::string command = std::string(other ? other : RW_ROPEWALK) + " sim --data " + RW_DATA_DIR + " --level " + level +
                              " --input " + SolutionOf(level) + " --seconds 10 > /dev/null 2>&1";
  double wall = 0;
  const double cpuBefore = ChildrenCpuSeconds();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError(("sim failed: " + command).c_str());
    wall += SecondsSince(start);
  }
  state.counters["x_realtime"] = kSimSeconds * state.iterations() / wall;
  // Over the processes' own processor time: steadier than wall time on a shared machine.
  state.counters["x_realtime_cpu"] = kSimSeconds * state.iterations() / (ChildrenCpuSeconds() - cpuBefore);
}

const bool kRegistered [[maybe_unused]] = [] {
  for (const std::string& level : LevelsWithSolutions())
    benchmark::RegisterBenchmark(("BM_SimProcess/" + level).c_str(), BM_SimProcess, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  return true;
}();

}  // namespace
}  // namespace rw::bench
