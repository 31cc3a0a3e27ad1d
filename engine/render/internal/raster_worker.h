#pragma once
// Private to the render folder: vector pictures rasterised away from the frame.
#include <condition_variable>
#include <deque>
#include <glm/vec2.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rw {

class SpriteImage;

// Rasterises pictures wanted ahead of the frame that first draws them, on a thread of its own
// (started with the first job), so that no frame waits for a large one. Without threads (the
// browser) each job is done when taken, one a call.
class RasterWorker {
 public:
  struct Job {
    std::shared_ptr<const SpriteImage> image;
    int key = 0;
    float scale = 1;
  };
  struct Done {
    Job job;
    std::vector<uint8_t> pixels;  // empty when it could not be rasterised
    glm::ivec2 size{0};
    std::string error;
  };

  RasterWorker() = default;
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;
  ~RasterWorker();

  void Submit(Job job);
  // The jobs finished since the last call.
  std::vector<Done> TakeFinished();
  // Drops the jobs not started and the results not taken.
  void Clear();

 private:
  static Done Make(Job job);
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stop_ = false;
#ifndef __EMSCRIPTEN__
  std::thread thread_;
#endif
};

}  // namespace rw
