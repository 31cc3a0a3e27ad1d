#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace rw {
namespace {

class Spinner : public Behaviour {
 public:
  void Update() override { angle += time().deltaTime; }
  float angle = 0;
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

}  // namespace
}  // namespace rw
