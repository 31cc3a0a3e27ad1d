#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/meta/red_mark_config.h"

namespace rw {

// A red dot on a button while one of the marks it checks is saved.
class RedMarkView : public Behaviour {
 public:
  std::vector<RedMarkId> check;
  Ref<GameObject> redMark;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;

  // Hides the dot; the saved mark stays.
  void RemoveMark();
};

}  // namespace rw
