/*
 * Hands each object a table slot at construction and takes it back at destruction, reusing freed
 * slots before growing the table.
 */
#include "engine/core/object.h"

#include <vector>

namespace rw {

struct Object::SlotTable {
  std::vector<Slot> slots{1};  // slot 0 is never used, so a zero Ref is null
  std::vector<uint32_t> free;
};

Object::SlotTable& Object::Table() {
  static SlotTable table;
  return table;
}

Object::Object() {
  auto& t = Table();
  if (t.free.empty()) {
    t.slots.emplace_back();
    slot_ = static_cast<uint32_t>(t.slots.size() - 1);
    // Growing may move the storage, so the view that Resolve reads is refreshed here; reusing a
    // slot moves nothing.
    slots_ = t.slots.data();
    slotCount_ = static_cast<uint32_t>(t.slots.size());
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  auto& t = Table();
  t.slots[slot_].object = nullptr;
  // Refs to the dead object stop matching before the slot is reused.
  ++t.slots[slot_].generation;
  t.free.push_back(slot_);
}

}  // namespace rw
