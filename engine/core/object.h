#pragma once
#include <cstdint>

namespace rw {

// Base of everything a Ref can point at. Each live object owns a slot in one table; a slot's
// generation changes when its object dies, which is how a stale Ref learns it is null.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

  // The live object in `slot` if its generation still matches, else null.
  static Object* Resolve(uint32_t slot, uint32_t generation);

 private:
  uint32_t slot_;
  uint32_t generation_;
};

}  // namespace rw
