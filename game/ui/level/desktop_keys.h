#pragma once
#include "engine/core/component.h"

namespace rw {

class BackKeyClose;

// The keyboard of a desktop game: Esc closes the top screen or popup (on the bare level it opens
// the settings), M switches the sound as the settings switch does.
class DesktopKeys : public Behaviour {
 public:
  void Update() override;

  void OnEscape();
  void OnMute();

 private:
  BackKeyClose* TopScreen() const;
};

}  // namespace rw
