/*
 * Shows the dot on enable if at least one listed mark is set; later changes count only at the next
 * enable.
 */
#include "game/ui/meta/red_mark_view.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "game/meta/red_mark_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(RedMarkView);

void RedMarkView::Fields(FieldVisitor& v) {
  v("check", check);
  v("redMark", redMark);
}

void RedMarkView::OnEnable() {
  const RedMarkManager& marks = RedMarkManager::Instance();
  // An empty list gives false, so the dot is hidden.
  if (redMark)
    redMark->SetActive(std::any_of(check.begin(), check.end(), [&](RedMarkId id) { return marks.GetRedMarkByType(id); }));
}

void RedMarkView::RemoveMark() {
  if (redMark) redMark->SetActive(false);
}

}  // namespace rw
