#pragma once
#include <string>

#include "engine/core/component.h"

namespace rw {

class Button;
class Dropdown;
class InputField;
class Text;

// The level jump of a debug run: pick an area, type a level number of it, go.
class DebugPanel : public Behaviour {
 public:
  static constexpr const char* kNoSuchLevel = "不存在的关卡";

  Ref<Button> closeBtn, goBtn;
  Ref<InputField> input;
  Ref<Text> errorText;
  Ref<Dropdown> dropDown;  // the ids of the normal catalogue's areas

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  // Loads the chosen level and moves LastLevel and the area to it; an unknown one only says so.
  void Jump();
  void Close();
};

}  // namespace rw
