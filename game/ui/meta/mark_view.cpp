/*
 * Sets the dot from the save's pending pieces on each enable; later changes show at the next one.
 * Collections with an empty list do not count.
 */
#include "game/ui/meta/mark_view.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "game/save/save_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(MarkView);

void MarkView::Fields(FieldVisitor& v) { v("mark", mark); }

void MarkView::OnEnable() {
  const auto& pending = SaveManager::Instance().newLockCollectionSave;
  if (mark) mark->SetActive(std::any_of(pending.begin(), pending.end(), [](const auto& e) { return !e.second.empty(); }));
}

}  // namespace rw
