#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/input_script.h"

namespace rw {

class Button;
class HintGhost;

// The HUD's bulb: shown on levels that ship a solution. The first hint, after a rewarded video,
// has a ghost hand draw the solution's first swipe; later ones play the whole solution. Hints
// used are counted per level in the store.
class HintBtn : public Behaviour {
 public:
  Ref<Button> button;
  std::string ghostTemplate = "templates/ui/HintGhost";

  static constexpr const char* kVideoPlace = "Hint";

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // What a tap does: the first hint through a video, the second at once.
  void OnClick();
  // The ghost of the first swipe, in the level; null when the level has no solution.
  HintGhost* ShowFirstHint();
  void ShowSecondHint();
  // Hints used on `level` so far.
  static int Used(const std::string& level);

 private:
  std::optional<InputScript> Solution() const;
  void Count(int hint);

  std::string level_;  // the level the button was last set up for
};

}  // namespace rw
