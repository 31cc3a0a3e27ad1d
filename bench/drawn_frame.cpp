// A drawn frame of each level at the reference screen (750 x 1334) in the software renderer,
// the interface included, as a phone-class budget would see it: median and worst frame.
// RW_SLOW_FRAME_MS=N prints every measured frame slower than N ms with where its time went;
// RW_SAVE_LAST_FRAME=FOLDER saves each level's last frame there (to compare builds by eye).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
    device_->EndFrame();
    frame.screenMs += SecondsSince(screenStart_) * 1e3;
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

// The render phase timed, to tell drawing from the rest of the frame.
class TimedRender final : public RenderPhase {
 public:
  explicit TimedRender(RenderSystem& system) : system_(system) {}
  double ms = 0;
  void Render(World& world) override {
    const auto start = Clock::now();
    system_.Render(world);
    ms = SecondsSince(start) * 1e3;
  }

 private:
  RenderSystem& system_;
};

// This thread's processor time, which a busy machine's other work does not add to.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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

const bool kRegistered [[maybe_unused]] = [] {
  for (const std::string& level : LevelsWithSolutions())
    benchmark::RegisterBenchmark(("BM_DrawnFrame/" + level).c_str(), BM_DrawnFrame, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(300);
  return true;
}();

}  // namespace
}  // namespace rw::bench
