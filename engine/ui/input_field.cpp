/*
 * Keeps an edited string and shows it through a Text, with a blinking caret and a placeholder.
 * While focused, Update passes typed input to Type and handles Backspace and Return; edits from
 * either end in SetText, which refreshes the display and raises the change event. Only Type
 * applies the content filter and character limit, so text given to SetText is taken as it is.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace rw {

RW_ENUM_NAMES(InputContentType, "Standard", "IntegerNumber", "Alphanumeric");
RW_REGISTER_COMPONENT(InputField);

namespace {

// Splits UTF-8 into whole characters, keeping each one's bytes.
template <class F>
void ForEachChar(const std::string& s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length. The bytes C3 A9 give n = 2 and (0x03 << 6) | 0x29 = 0xE9; a
    // sequence cut short by the end of the string passes on just the bytes it has.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    f(cp, s.substr(i, n));
    i += n;
  }
}

size_t CharCount(const std::string& s) {
  size_t n = 0;
  ForEachChar(s, [&](char32_t, const std::string&) { ++n; });
  return n;
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("text", text_);
  v("textComponent", textComponent);
  v("placeholder", placeholder);
  v("contentType", contentType);
  v("characterLimit", characterLimit);
}

void InputField::Awake() {
  Selectable::Awake();
  Show();
}

bool InputField::Accepts(char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType) {
    case InputContentType::IntegerNumber:
      // A minus may only come first: "-5" goes in whole, while "5-" keeps just the 5.
      return (c >= U'0' && c <= U'9') || (c == U'-' && text_.empty());
    case InputContentType::Alphanumeric:
      return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    case InputContentType::Standard:
      return true;
  }
  return false;
}

void InputField::SetText(std::string text) {
  // Setting the same text again raises no event, so a handler that writes back an equal value does
  // not loop.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Raise(text_);
}

void InputField::Type(const std::string& utf8) {
  std::string next = text_;
  ForEachChar(utf8, [&](char32_t c, const std::string& bytes) {
    // The limit counts characters, not bytes, and includes those accepted earlier in this same
    // call.
    if (characterLimit > 0 && CharCount(next) >= static_cast<size_t>(characterLimit)) return;
    const std::string saved = text_;
    text_ = next;  // Accepts reads the text so far
    if (Accepts(c)) next += bytes;
    // SetText compares against text_, so the old value must be back by then or the change would go
    // unnoticed.
    text_ = saved;
  });
  SetText(std::move(next));
}

void InputField::DeleteLast() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole character goes: for 61 C3 A9
  // the cut moves from 2 to 1 and leaves "a".
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::Update() {
  if (!focused_) return;
  Input& input = Input::Of(world());
  if (!input.inputString().empty()) Type(input.inputString());
  if (input.GetKeyDown(Key::Backspace)) DeleteLast();
  if (input.GetKeyDown(Key::Return)) {
    if (auto* events = world().findSystem<EventSystem>(); events && events->selected() == &gameObject())
      events->SetSelected(nullptr);  // deselecting ends the edit
    else
      EndEdit();
  }
  // Runs on every focused frame because the caret depends on the time, not just on edits.
  Show();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  Show();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Focus is dropped without onEndEdit, and a later OnDeselect stays silent too because EndEdit
  // checks the flag.
  focused_ = false;
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before Show so the caret disappears, and before the event so handlers already see the
  // field as unfocused.
  focused_ = false;
  Show();
  onEndEdit.Raise(text_);
}

void InputField::Show() {
  // A caret that blinks twice a second while focused.
  const bool caret = focused_ && std::fmod(world().time().unscaledTime, 1.0) < 0.5;
  // The caret is added to the displayed string only; text_ never contains it.
  if (Text* t = textComponent.Get()) t->SetText(caret ? text_ + "|" : text_);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace rw
