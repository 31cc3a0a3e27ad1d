#pragma once
#include <chrono>

namespace rw {

// Keeps a loop that does not wait for the display (no vsync) from drawing faster than `fps`:
// Wait() sleeps until the next frame is due, so an idle game costs no busy CPU. A loop that
// falls behind starts counting again from now rather than racing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double fps) : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))) {}

  // Sleeps until the next frame's time (returns at once when it has passed).
  void Wait();
  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::time_point next_{};
};

}  // namespace rw
