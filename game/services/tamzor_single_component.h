#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace rw {

// The service package's global scene component: the held one, else one found in the loaded
// scenes, else a new object named after the type that survives scene changes.
template <class T>
class TamzorSingleComponent : public Behaviour {
 public:
  static T& Instance(World& world) { return GetInstance(world); }
  static T& GetInstance(World& world) {
    if (!held_) held_.Reset(world.template FindObjectOfType<T>(true));
    if (!held_) {
      GameObject& object = world.CreateObject(T::kTypeName);
      held_.Reset(&object.AddComponent<T>());
      world.DontDestroyOnLoad(object);
    }
    return *held_;
  }
  // Nothing to release: the object goes with its scene or with the run.
  void Dispose() {}

 private:
  static inline Ref<T> held_;
};

}  // namespace rw
