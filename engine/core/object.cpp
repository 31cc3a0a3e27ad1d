#include "engine/core/object.h"

#include <vector>

namespace rw {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{1};  // slot 0 is never used, so a zero Ref is null
  std::vector<uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  auto& t = Table();
  if (t.free.empty()) {
    t.slots.emplace_back();
    slot_ = static_cast<uint32_t>(t.slots.size() - 1);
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
  ++t.slots[slot_].generation;
  t.free.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  auto& t = Table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace rw
