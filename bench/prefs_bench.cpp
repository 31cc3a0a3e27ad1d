#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/preference_store.h"

namespace {

// A fresh store in a temp folder on the same disk as the save folder would be.
struct BenchStore {
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rw-prefs-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    store.emplace(folder);
  }
  ~BenchStore() {
    store.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::optional<rw::PreferenceStore> store;
};

// One committed write: dominated by the fsync of the WAL.
void BM_PrefsSetInt(benchmark::State& state) {
  BenchStore bench;
  int level = 0;
  for (auto _ : state) bench.store->SetInt("LastLevel", ++level);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
  BenchStore bench;
  bench.store->SetInt("LastLevel", 7);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetInt("LastLevel"));
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
