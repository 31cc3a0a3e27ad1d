#pragma once
#include "engine/core/ref.h"

namespace rw {

// One global instance of T per process. A destroyed instance reads as absent.
template <class T>
class GlobalInstance {
 public:
  static T* Get() { return Slot().Get(); }
  static void Set(T* instance) { Slot().Reset(instance); }

 private:
  static Ref<T>& Slot() {
    static Ref<T> slot;
    return slot;
  }
};

}  // namespace rw
