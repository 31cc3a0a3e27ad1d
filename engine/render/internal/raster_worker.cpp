/*
 * Passes rasterising jobs to one thread and collects the results. Submit queues a job, Run takes
 * it to Make without holding the lock, and TakeFinished empties the finished list. The mutex
 * guards both queues and the stop flag.
 */
#include "engine/render/internal/raster_worker.h"

#include <utility>

#include "engine/render/sprite_image.h"

namespace rw {

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so that the worker cannot test the flag, miss the notify and then sleep
    // for good.
    stop_ = true;
  }
  wake_.notify_all();
#ifndef __EMSCRIPTEN__
  if (thread_.joinable()) thread_.join();
#endif
}

RasterWorker::Done RasterWorker::Make(Job job) {
  Done done;
  done.pixels = job.image->Rasterize(job.scale, &done.size, &done.error);
  done.job = std::move(job);
  return done;
}

void RasterWorker::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
#ifndef __EMSCRIPTEN__
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
#endif
}

std::vector<RasterWorker::Done> RasterWorker::TakeFinished() {
#ifdef __EMSCRIPTEN__
  if (!jobs_.empty()) {
    done_.push_back(Make(std::move(jobs_.front())));
    jobs_.pop_front();
  }
#endif
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void RasterWorker::Clear() {
  std::lock_guard lock(mutex_);
  jobs_.clear();
  done_.clear();
}

void RasterWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
    if (stop_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked so that Submit and TakeFinished need not wait for the picture. A job in hand during
    // Clear still delivers its result.
    lock.unlock();
    Done done = Make(std::move(job));
    lock.lock();
    done_.push_back(std::move(done));
  }
}

}  // namespace rw
