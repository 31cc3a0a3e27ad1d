#pragma once
#include <string>

#include "game/services/tamzor_single_component.h"

namespace rw {

// The red dot of the more-games button: due once for every rise of the remote more-games
// number over the one the player last saw ("GMS_FLAG").
class MoreGameManager : public TamzorSingleComponent<MoreGameManager> {
 public:
  static constexpr const char* kTypeName = "MoreGameManager";
  static constexpr const char* GMS_FLAG = "GMS_FLAG";
  static inline bool showFlg = false;
  static inline bool initFlg = false;

  void InitRedpot();
  bool BoolRedPodShow();
  void RedClick();
  // Opens the more-games link, records the click and shows `red` (may be none) while still due.
  void OnClick(GameObject* red);

 private:
  static int RemoteNumber();
};

}  // namespace rw
