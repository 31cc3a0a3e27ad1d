#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"

// One frame of the render demo drawn headless at the reference size: the software renderer's cost.
static void BM_RenderDemoFrame(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  rw::SceneManager::Of(world).LoadScene("RenderDemo");
  auto device = rw::MakeOffscreenDevice({750, 1334});
  world.system<rw::RenderSystem>().Attach(device.get());
  world.Frame(1.0 / 60);  // rasterise the sprites once
  for (auto _ : state) world.Frame(1.0 / 60);
  world.system<rw::RenderSystem>().Attach(nullptr);
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond);

// The same frame without a device: the world's own cost, for comparison.
static void BM_DemoFrameWithoutDrawing(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  rw::SceneManager::Of(world).LoadScene("RenderDemo");
  for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_DemoFrameWithoutDrawing)->Unit(benchmark::kMillisecond);
