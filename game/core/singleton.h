#pragma once
#include <memory>
#include <mutex>

namespace rw {

// One global instance of a plain class, made with its parameterless constructor on first access.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::lock_guard lock(_Lock());
    if (!instance()) instance() = std::make_unique<T>();
    return *instance();
  }
  // A new run in the same process (tests, the sim booting twice) starts from a fresh instance.
  static void ResetInstance() {
    std::lock_guard lock(_Lock());
    instance().reset();
  }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> value;
    return value;
  }
  static std::mutex& _Lock() {
    static std::mutex lock;
    return lock;
  }
};

}  // namespace rw
