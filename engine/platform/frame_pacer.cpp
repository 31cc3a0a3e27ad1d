#include "engine/platform/frame_pacer.h"

#include <thread>

namespace rw {

void FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  if (next_ == Clock::time_point{} || now - next_ > period_) {
    next_ = now + period_;  // first frame, or fell behind by more than a frame
    return;
  }
  std::this_thread::sleep_until(next_);
  next_ += period_;
}

}  // namespace rw
