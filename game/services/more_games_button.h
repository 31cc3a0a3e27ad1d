#pragma once
#include "game/services/tz_button.h"

namespace rw {

// The more-games button and its red dot, kept by MoreGameManager.
class MoreGamesButton : public TZButton {
 public:
  Ref<GameObject> red;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnClick() override;
};

}  // namespace rw
