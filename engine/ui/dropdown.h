#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace rw {

class Text;

// A choice of one text out of a list: a press opens the list over everything else on the
// canvas, a press on an option picks it, a press anywhere else closes the list.
class Dropdown final : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  float itemHeight = 64;  // canvas units
  int itemFontSize = 30;
  Color listColor{0.16f, 0.18f, 0.24f, 0.97f};
  Color selectedItemColor{0.3f, 0.55f, 0.95f, 1};
  Color itemTextColor = Color::White();

  Event<int> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& e) override;

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  // The text of the chosen option, or empty.
  std::string selectedText() const;

  void Show();
  void Hide();
  bool isShown() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.Get(); }

 private:
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace rw
