// One frame with 5,000 tweens running: transform moves, plain floats, and sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr int kTweens = 5000;

void BM_TweenFrameTransformMoves(benchmark::State& state) {
  rw::World world;
  for (int i = 0; i < kTweens; ++i) {
    rw::Transform& t = world.CreateObject("mover").transform();
    // Lengths run from 1.0 to 1.6 seconds (i = 9 gives x = 9 and 1.2 seconds), so the yoyo turns
    // are spread over different frames. Endless loops keep the count steady however long the
    // benchmark runs.
    rw::DOMove(t, {i % 100, 5, 0}, 1 + (i % 7) * 0.1f).SetLoops(-1, rw::LoopType::Yoyo).SetEase(rw::Ease::InOutSine);
  }
  for (auto _ : state) world.Frame(1.0 / 60);
  state.counters["tweens"] = kTweens;
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrameTransformMoves)->Unit(benchmark::kMicrosecond);

void BM_TweenFrameFloats(benchmark::State& state) {
  rw::World world;
  auto& tweens = world.system<rw::TweenManager>();
  // Sized once, as the lambdas hold references to its elements; growing it later would leave them
  // dangling.
  std::vector<float> values(kTweens);
  for (float& v : values)
    tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1, 2).SetLoops(-1, rw::LoopType::Yoyo);
  for (auto _ : state) world.Frame(1.0 / 60);
  // Keeps the written floats observable to the optimiser.
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrameFloats)->Unit(benchmark::kMicrosecond);

// 1,250 looping sequences of four moves each: 5,000 tweens.
void BM_TweenFrameSequences(benchmark::State& state) {
  rw::World world;
  auto& tweens = world.system<rw::TweenManager>();
  for (int i = 0; i < kTweens / 4; ++i) {
    rw::Transform& t = world.CreateObject("lift").transform();
    rw::Sequence seq = tweens.CreateSequence();
    // Each Join starts with the Append before it, so a pass lasts 0.5 + 0.25 + 0.5 = 1.25 seconds.
    // The second pair undoes the first, leaving x at 0 and scale at 1 for the next pass.
    seq.Append(rw::DOMoveX(t, 3, 0.5f))
        .Join(rw::DOScale(t, 2, 0.5f))
        .AppendInterval(0.25f)
        .Append(rw::DOMoveX(t, 0, 0.5f))
        .Join(rw::DOScale(t, 1, 0.5f))
        .SetLoops(-1);
  }
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrameSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
