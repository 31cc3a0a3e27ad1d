// A drawn frame of each level at the reference screen (750 x 1334) in the software renderer,
// the interface included, as a phone-class budget would see it: median and worst frame. And
// every drawn frame of entering each level and of restarting it (BM_LevelEntry), the loading
// fade included, paced at 60 a second: the worst frame's processor time.
// RW_SLOW_FRAME_MS=N prints every measured frame slower than N ms with where its time went;
// RW_SAVE_LAST_FRAME=FOLDER saves each level's last frame there (to compare builds by eye).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "bench/bench_session.h"
#include "engine/render/offscreen_device.h"
#include "engine/render/render_system.h"

namespace rw::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The offscreen target, telling where a frame's time went: rasters made, drawing into textures
// (the world's back, exact copies of rasters), and the frame's own drawing on the screen.
class TimedDevice final : public RenderDevice {
 public:
  struct Frame {
    int textures = 0;
    double texturePixels = 0, targetMs = 0, screenMs = 0;
    bool whole = false;
  };
  Frame frame;

  explicit TimedDevice(glm::ivec2 size) : device_(MakeOffscreenDevice(size)) {}

  glm::ivec2 size() const override { return device_->size(); }
  TextureId CreateTexture(int w, int h, const uint8_t* rgba) override {
    ++frame.textures;
    frame.texturePixels += static_cast<double>(w) * h;
    return device_->CreateTexture(w, h, rgba);
  }
  void UpdateTexture(TextureId t, int w, int h, const uint8_t* rgba) override { device_->UpdateTexture(t, w, h, rgba); }
  void DestroyTexture(TextureId t) override { device_->DestroyTexture(t); }
  glm::ivec2 TextureSize(TextureId t) const override { return device_->TextureSize(t); }
  void BeginFrame(Color clear) override {
    screenStart_ = Clock::now();
    frame.whole = true;
    device_->BeginFrame(clear);
  }
  bool BeginFrameKeeping() override {
    screenStart_ = Clock::now();
    return device_->BeginFrameKeeping();
  }
  void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int> i, BlendMode b) override {
    device_->DrawTriangles(t, v, i, b);
  }
  void PushClip(const RectF& r) override { device_->PushClip(r); }
  void PopClip() override { device_->PopClip(); }
  void EndFrame() override {
    const double intoTextures = frame.targetMs;  // a frame may draw into a texture as it ends
    device_->EndFrame();
    frame.screenMs += SecondsSince(screenStart_) * 1e3 - (frame.targetMs - intoTextures);
  }
  TextureId CreateTargetTexture(glm::ivec2 s) override {
    const auto start = Clock::now();
    const TextureId t = device_->CreateTargetTexture(s);
    frame.targetMs += SecondsSince(start) * 1e3;
    return t;
  }
  void BeginTarget(TextureId t, std::optional<Color> clear) override {
    targetStart_ = Clock::now();
    device_->BeginTarget(t, clear);
  }
  void EndTarget() override {
    device_->EndTarget();
    frame.targetMs += SecondsSince(targetStart_) * 1e3;
  }
  bool SavePng(const std::filesystem::path& file) override { return device_->SavePng(file); }
  bool ReadPixels(std::span<uint8_t> rgba) override { return device_->ReadPixels(rgba); }

 private:
  std::unique_ptr<RenderDevice> device_;
  Clock::time_point screenStart_, targetStart_;
};

// This thread's processor time, which a busy machine's other work does not add to.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The render phase timed, to tell drawing from the rest of the frame.
class TimedRender final : public RenderPhase {
 public:
  explicit TimedRender(RenderSystem& system) : system_(system) {}
  double ms = 0, cpuMs = 0;
  void Render(World& world) override {
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMs();
    system_.Render(world);
    ms = SecondsSince(start) * 1e3;
    cpuMs = ThreadCpuMs() - cpuStart;
  }

 private:
  RenderSystem& system_;
};

// The process's, every thread's included.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double SlowFrameMs() {
  const char* text = std::getenv("RW_SLOW_FRAME_MS");
  return text ? std::atof(text) : 0;
}

void BM_DrawnFrame(benchmark::State& state, const std::string& level) {
  auto session = SessionOn(level);
  World& world = session->world();
  TimedDevice device({750, 1334});
  world.system<RenderSystem>().Attach(&device);
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // rasters made, caches settled
  const double slow = SlowFrameMs();
  TimedRender render(world.system<RenderSystem>());
  if (slow > 0) world.SetRenderPhase(&render);
  std::vector<double> times, cpuTimes;
  double redrawn = 0;
  for (auto _ : state) {
    device.frame = {};
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMs();
    world.Frame(kFrame);
    const double ms = SecondsSince(start) * 1e3;
    times.push_back(ms);
    cpuTimes.push_back(ThreadCpuMs() - cpuStart);
    const double share = world.system<RenderSystem>().redrawnLastFrame() / (750.0 * 1334.0);
    redrawn += share;
    const TimedDevice::Frame& f = device.frame;
    if (slow > 0 && ms > slow)
      std::fprintf(stderr, "%s frame %zu: %.2f ms (processor %.2f ms), drawing %.2f ms: on screen %.2f ms (%s, %.2f of it), into textures %.2f ms "
                   "(the back, exact copies), the rest %.2f ms (recording, rasterising: %d rasters, %.0f pixels)\n",
                   level.c_str(), times.size(), ms, cpuTimes.back(), render.ms, f.screenMs, f.whole ? "whole" : "parts", share, f.targetMs,
                   render.ms - f.screenMs - f.targetMs, f.textures, f.texturePixels);
  }
  if (const char* folder = std::getenv("RW_SAVE_LAST_FRAME")) device.SavePng(std::filesystem::path(folder) / (level + ".png"));
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
  // The worst in processor time: on a loaded machine, the wall's worst is often the scheduler's.
  state.counters["worst_cpu_ms"] = *std::max_element(cpuTimes.begin(), cpuTimes.end());
  state.counters["drawers"] = world.system<RenderSystem>().drawnLastFrame();
  state.counters["cached"] = world.system<RenderSystem>().cachedLastFrame();
  // The share of the screen drawn again in a frame, on average (1: every frame drawn whole).
  state.counters["redrawn"] = redrawn / static_cast<double>(times.size());
  world.system<RenderSystem>().Attach(nullptr);
}

// Every drawn frame of a level load: from the game manager's call to the level standing and
// its first 60 frames. The worst in processor time, and the load's processor time in all.
struct Entry {
  double worstCpuMs = 0, loadCpuMs = 0, loadProcessCpuMs = 0;
  int frames = 0;
};

Entry TimeEntry(World& world, TimedDevice& device, const std::string& level, double slow, const std::function<void()>& start) {
  Entry entry;
  TimedRender render(world.system<RenderSystem>());
  if (slow > 0) world.SetRenderPhase(&render);
  const double loadStart = ThreadCpuMs(), processStart = ProcessCpuMs();
  start();
  bool standing = false;
  // Paced at 60 frames a second as the window is: work done away from the frame needs the time.
  auto due = Clock::now();
  for (int after = 0; after < 60 && entry.frames < 20 * 60; ++entry.frames) {
    due += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(due);
    device.frame = {};
    const double cpuStart = ThreadCpuMs();
    world.Frame(kFrame);
    const double cpu = ThreadCpuMs() - cpuStart;
    entry.worstCpuMs = std::max(entry.worstCpuMs, cpu);
    if (standing) ++after;
    if (!standing && !GameManager::Instance->loading()) {
      standing = true;
      entry.loadCpuMs = ThreadCpuMs() - loadStart;
      entry.loadProcessCpuMs = ProcessCpuMs() - processStart;
    }
    if (slow > 0 && cpu > slow)
      std::fprintf(stderr, "%s entry frame %d%s: processor %.2f ms, drawing %.2f ms of it (%s; %d rasters, %.0f pixels)\n", level.c_str(),
                   entry.frames, standing ? " (standing)" : "", cpu, render.cpuMs, device.frame.whole ? "whole" : "parts", device.frame.textures,
                   device.frame.texturePixels);
  }
  if (slow > 0) world.SetRenderPhase(&world.system<RenderSystem>());
  return entry;
}

// The levels in the order a player meets them: area by area, each area's levels as listed.
std::vector<std::string> LevelsAsPlayed() {
  std::vector<std::string> levels;
  const std::filesystem::path areas = std::filesystem::path(RW_DATA_DIR) / "ScriptableObject" / "Level";
  for (int area = 1; std::filesystem::exists(areas / (std::to_string(area) + ".json")); ++area) {
    std::ifstream in(areas / (std::to_string(area) + ".json"));
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    for (const auto& level : catalogue.at("SceneArray")) levels.push_back(level.get<std::string>());
  }
  return levels;
}

// Entering a level from the one before it as played (the first from the last), drawn as a
// player sees it (the one before settled and its pictures made), then restarting it.
void BM_LevelEntry(benchmark::State& state, const std::string& from, const std::string& level) {
  auto session = SessionOn(from);
  World& world = session->world();
  TimedDevice device({750, 1334});
  world.system<RenderSystem>().Attach(&device);
  for (int i = 0; i < 120; ++i) world.Frame(kFrame);
  const double slow = SlowFrameMs();
  Entry enter, restart;
  for (auto _ : state) {
    enter = TimeEntry(world, device, level, slow, [&] { GameManager::Instance->GoLevel(level); });
    if (const char* folder = std::getenv("RW_SAVE_LAST_FRAME")) device.SavePng(std::filesystem::path(folder) / (level + ".entered.png"));
    restart = TimeEntry(world, device, level, slow, [&] { GameManager::Instance->Restart(); });
  }
  if (SceneManager::Of(world).activeSceneName() != level) state.SkipWithError(("did not reach " + level).c_str());
  state.counters["enter_worst_cpu_ms"] = enter.worstCpuMs;
  state.counters["enter_load_cpu_ms"] = enter.loadCpuMs;
  state.counters["enter_load_process_cpu_ms"] = enter.loadProcessCpuMs;
  state.counters["restart_worst_cpu_ms"] = restart.worstCpuMs;
  state.counters["frames"] = enter.frames;
  world.system<RenderSystem>().Attach(nullptr);
}

const bool kRegistered [[maybe_unused]] = [] {
  const std::vector<std::string> levels = LevelsWithSolutions();
  for (const std::string& level : levels)
    benchmark::RegisterBenchmark(("BM_DrawnFrame/" + level).c_str(), BM_DrawnFrame, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
  const std::vector<std::string> played = LevelsAsPlayed();
  for (size_t i = 0; i < played.size(); ++i)
    benchmark::RegisterBenchmark(("BM_LevelEntry/" + played[i]).c_str(), BM_LevelEntry, played[(i + played.size() - 1) % played.size()], played[i])
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
}  // namespace rw::bench
