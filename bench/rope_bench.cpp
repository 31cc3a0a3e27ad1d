/*
 * Times rope creation, the cutter's sweep and a whole playground frame, each in a World of its
 * own. The first two build their scene by hand: Manager supplies the rope manager, Pin the fixed
 * ends, and CreateRope joins a pair of pins. The playground loads its scene instead. Setup stays
 * outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/gameplay/rope/cutter_controller.h"
#include "game/gameplay/rope/rope.h"
#include "game/gameplay/rope/rope_manager.h"

namespace {

rw::RopeManager& Manager(rw::World& world) {
  // Instance is static and outlives each World, so it is cleared before this world gets its own
  // manager.
  rw::RopeManager::Instance = nullptr;
  auto& m = world.CreateObject("RopeManager").AddComponent<rw::RopeManager>();
  m.dencity = 0.25f;
  m.ropeChainTemplate = "templates/rope/link";
  m.ropeRendererTemplate = "templates/rope/rope_renderer";
  // The fields above are set first, so the manager's first frame already sees them.
  world.Frame(1.0 / 60);
  return m;
}

rw::Transform& Pin(rw::World& world, glm::vec2 at) {
  auto& go = world.CreateObject("Pin");
  go.transform().SetPosition(glm::vec3(at, 0));
  // A static body ignores gravity, so the rope hangs from a fixed point.
  go.AddComponent<rw::Rigidbody2D>().SetBodyType(rw::RigidbodyType2D::Static);
  return go.transform();
}

// Generate: 40 links (10 units at spacing 0.25), renderer and joints included.
void BM_GenerateRope40(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  rw::RopeManager& manager = Manager(world);
  rw::Transform& a = Pin(world, {0, 5});
  rw::Transform& b = Pin(world, {0, -5});
  for (auto _ : state) {
    rw::Rope& rope = manager.CreateRope(&a, &b, 20);
    benchmark::DoNotOptimize(rope.chainList.size());
    state.PauseTiming();
    world.Destroy(rope.gameObject());
    // Carries out the destroy within the pause, so ropes neither pile up between iterations nor
    // add their teardown to the timing.
    world.FlushDestroysNow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GenerateRope40)->Unit(benchmark::kMicrosecond);

// One sweep step of the cutter across 20 hanging ropes, too young to be cut, so every step sweeps them all.
void BM_CutterSweep20Ropes(benchmark::State& state) {
  rw::World world({RW_DATA_DIR});
  world.CreateObject("Camera").AddComponent<rw::Camera>().orthographicSize = 6.67f;
  rw::RopeManager& manager = Manager(world);
  for (int i = 0; i < 20; ++i) manager.CreateRope(&Pin(world, {-3.6f + 0.36f * i, 5}), &Pin(world, {-3.6f + 0.36f * i, -1}), 20);
  auto& cutter = world.CreateObject("CutterController").AddComponent<rw::CutterController>();
  world.Frame(1.0 / 60);
  const rw::Camera& camera = *rw::Camera::main(world);
  cutter.isCutting = true;
  const std::vector<rw::Rope*> ropes = world.FindObjectsOfType<rw::Rope>();
  for (auto _ : state) {
    for (rw::Rope* r : ropes) r->survivalTimer = 0;
    // Put back each time so the sweep keeps its full length: x from -4 to 4 spans the pins, which
    // run from -3.6 to 3.24 (-3.6 + 0.36 * 19).
    cutter.lastMousePoint = {-4, 2, 0};
    rw::Input::Of(world).Push({rw::InputEvent::Type::PointerMove, camera.WorldToScreen({4, 2.2f})});
    rw::Input::Of(world).Tick(world.time());
    // Called directly, without a world frame, so physics and rendering stay out of the figure.
    cutter.FixedUpdate();
    benchmark::DoNotOptimize(cutter.raycastHits.size());
  }
  state.counters["hits"] = static_cast<double>(cutter.raycastHits.size());
}
BENCHMARK(BM_CutterSweep20Ropes)->Unit(benchmark::kMicrosecond);

// A whole frame of the rope playground, swinging (physics, ropes drawn into lines, the hero animated).
void BM_PlaygroundFrame(benchmark::State& state) {
  rw::RopeManager::Instance = nullptr;
  rw::World world({RW_DATA_DIR});
  rw::SceneManager::Of(world).LoadScene("RopePlayground");
  for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_PlaygroundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
