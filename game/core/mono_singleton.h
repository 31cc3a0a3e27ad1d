#pragma once
#include <mutex>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace rw {

// A scene component with one global instance. The first created object of the type becomes the
// instance; a destroyed instance counts as absent and the next one created takes its place.
template <class T>
class MonoSingleton : public Behaviour {
 public:
  static inline Ref<T> instance;
  bool isDontDestroyOnLoad = false;

  void Awake() override {
    std::lock_guard lock(_Lock());
    if (!instance) instance.Reset(world().template FindObjectOfType<T>(true));
    if (isDontDestroyOnLoad) world().DontDestroyOnLoad(gameObject());
  }

 private:
  static std::mutex& _Lock() {
    static std::mutex lock;
    return lock;
  }
};

}  // namespace rw
