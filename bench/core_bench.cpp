#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"

namespace rw {
namespace {

class Spinner : public Behaviour {
 public:
  void Update() override { angle += time().deltaTime; }
  float angle = 0;
};

// Holds data only: it has no per-frame hook, so the frame should not visit it at all.
class Tag : public Component {
 public:
  int value = 0;
};

// One frame over 10,000 updating components on 1,000 objects.
void BM_FrameDispatch10k(benchmark::State& state) {
  World world;
  world.time().fixedDeltaTime = 1000;  // isolate Update dispatch from fixed steps
  for (int i = 0; i < 1000; ++i) {
    GameObject& go = world.CreateObject("o");
    for (int j = 0; j < 10; ++j) go.AddComponent<Spinner>();
  }
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameDispatch10k);

// One frame where 1,000 of 10,000 components update and the rest only hold data.
void BM_FrameDispatchMostlyIdle(benchmark::State& state) {
  World world;
  world.time().fixedDeltaTime = 1000;
  for (int i = 0; i < 1000; ++i) {
    GameObject& go = world.CreateObject("o");
    go.AddComponent<Spinner>();
    for (int j = 0; j < 9; ++j) go.AddComponent<Tag>();
  }
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameDispatchMostlyIdle);

// Destroying a world of N objects: half are roots, each with one child, all with a behaviour.
void BM_WorldTeardown(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    for (int i = 0; i < count / 2; ++i) {
      GameObject& root = world->CreateObject("root");
      root.AddComponent<Spinner>();
      world->CreateObject("child", &root.transform()).AddComponent<Spinner>();
    }
    world->Frame(1.0 / 60);
    state.ResumeTiming();
    world.reset();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rw
