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

  // The live object in `slot` if its generation still matches, else null. Inline: every Ref
  // resolves through it, many times a frame.
  static Object* Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= slotCount_) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct SlotTable;
  static SlotTable& Table();

  // A view of the table's slots, kept in step with it: plain data, so it needs no initialisation
  // order (slot 0 holds no object, so a zero Ref is null).
  static inline const Slot* slots_ = nullptr;
  static inline uint32_t slotCount_ = 0;

  uint32_t slot_;
  uint32_t generation_;
};

}  // namespace rw
