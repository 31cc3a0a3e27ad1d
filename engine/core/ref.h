#pragma once
#include <type_traits>

#include "engine/core/object.h"

namespace rw {

// A weak handle to an object, a component or an interface a component implements. It reads as
// null once the target is really gone (deferred destroys count at the end of the frame).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) { Reset(other.Get()); }

  T* Get() const {
    Object* object = Object::Resolve(slot_, generation_);
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(object);
    else
      return dynamic_cast<T*>(object);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* target = nullptr) {
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
      object = target;
    else
      object = dynamic_cast<Object*>(target);
    slot_ = object ? object->slot() : 0;
    generation_ = object ? object->generation() : 0;
  }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace rw
