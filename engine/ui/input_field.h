#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace rw {

class Text;

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };

// A one-line text entry: a press focuses it, typed characters (filtered by the content type)
// go in, Backspace takes the last one out, Return or a press elsewhere ends the edit.
class InputField final : public Selectable, public IPointerClickHandler, public ISelectHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // 0: no limit

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  // Takes characters as typed: what the content type refuses is dropped.
  void Type(const std::string& utf8);
  void DeleteLast();

  void OnPointerClick(const PointerEventData&) override {}
  void OnSelect() override;
  void OnDeselect() override;

 private:
  bool Accepts(char32_t c) const;
  void Show();
  void EndEdit();

  std::string text_;
  bool focused_ = false;
};

}  // namespace rw
