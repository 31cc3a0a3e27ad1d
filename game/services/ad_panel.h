#pragma once
#include <functional>

#include "engine/core/component.h"

namespace rw {

class Button;
class Text;

// The desktop stand-in for a full-screen advertisement: a countdown and a close button.
// Watched to the end it reports true; closed early, false. It removes itself either way.
class AdPanel : public Behaviour {
 public:
  Ref<Text> countdown, title;
  Ref<Button> closeBtn;
  float seconds = 5;
  std::function<void(bool watched)> onClosed;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void Finish(bool watched);
  float elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace rw
