/*
 * Keeps a chosen index and its caption in step, and builds the open list as ordinary objects under
 * the canvas. Show creates a blocker and a list with one button per option; picking an option runs
 * SetValue and then Hide, which destroys both objects. The button callbacks capture this dropdown,
 * so the list has to go when the dropdown is disabled.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace rw {

RW_REGISTER_COMPONENT(Dropdown);

void Dropdown::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("options", options);
  v("value", value_);
  v("captionText", captionText);
  v("itemHeight", itemHeight);
  v("itemFontSize", itemFontSize);
  v("listColor", listColor);
  v("selectedItemColor", selectedItemColor);
  v("itemTextColor", itemTextColor);
}

void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

// The list is a child of the canvas, not of this object, so it would stay on screen without the
// Hide.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Show();
}

// The comparison comes after clamping: with three options and value 2, SetValue(9) ends at 2 again
// and raises nothing.
void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // The empty case is split off because std::clamp needs its lower bound not to exceed the upper,
  // which would be -1 here.
  value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

// Sets the index back to 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

std::string Dropdown::selectedText() const {
  // The range check matters because options is public and Fields exposes value_ directly, so the
  // index can be out of range.
  return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.Get()) t->SetText(selectedText());
}

static RectTransform& Fill(GameObject& go, Color color) {
  auto& rt = go.AddComponent<RectTransform>();
  go.AddComponent<Image>().color = color;
  return rt;
}

void Dropdown::Show() {
  // Closing first means that a second Show rebuilds the list from the current options instead of
  // stacking another one.
  Hide();
  auto* canvas = GetComponentInParent<Canvas>();
  if (!canvas || options.empty()) return;
  World& w = world();
  Transform& root = canvas->transform();
  // A clear screen-wide blocker under the list closes it on a press outside.
  GameObject& blocker = w.CreateObject("Blocker", &root);
  RectTransform& brt = Fill(blocker, Color::Clear());
  brt.SetAnchors({0, 0}, {1, 1});
  brt.SetSizeDelta({0, 0});
  blocker.AddComponent<Button>().onClick.Subscribe([this] { Hide(); });
  blocker_.Reset(&blocker);

  // The list hangs from the dropdown's bottom edge, as wide as it.
  const RectTransform::Rect own = GetComponent<RectTransform>()->rect();
  // The bottom left corner goes through world space into the canvas's own space, since the list is
  // parented to the canvas root.
  const glm::vec3 corner = root.InverseTransformPoint(transform().TransformPoint({own.min, 0}));
  GameObject& list = w.CreateObject("Dropdown List", &root);
  RectTransform& lrt = Fill(list, listColor);
  // With the pivot at the top left, the list grows down and to the right from that corner.
  lrt.SetPivot({0, 1});
  lrt.SetAnchoredPosition(glm::vec2(corner));
  lrt.SetSizeDelta({own.size.x, itemHeight * options.size()});
  list_.Reset(&list);
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& item = w.CreateObject("Item " + std::to_string(i) + ": " + options[i], &list.transform());
    RectTransform& irt = Fill(item, static_cast<int>(i) == value_ ? selectedItemColor : Color::Clear());
    irt.SetAnchors({0, 1}, {1, 1});
    irt.SetPivot({0.5f, 1});
    // Each row is 4 units shorter than its slot and starts 2 below the slot's top. At height 64,
    // row 1 runs from -66 to -126, leaving a gap of 4 between rows.
    irt.SetSizeDelta({-8, itemHeight - 4});
    irt.SetAnchoredPosition({0, -itemHeight * i - 2});
    // Captured by value, as the loop variable is gone by the time a click arrives.
    const int index = static_cast<int>(i);
    item.AddComponent<Button>().onClick.Subscribe([this, index] {
      SetValue(index);
      Hide();
    });
    GameObject& label = w.CreateObject("Label", &item.transform());
    auto& trt = label.AddComponent<RectTransform>();
    trt.SetAnchors({0, 0}, {1, 1});
    trt.SetSizeDelta({-32, 0});
    auto& text = label.AddComponent<Text>();
    text.SetText(options[i]);
    text.fontSize = itemFontSize;
    text.color = itemTextColor;
    text.alignment = TextAnchor::MiddleLeft;
    // Presses pass through the label to the item behind it.
    text.raycastTarget = false;
  }
}

// Does nothing when the list is closed, so callers need not check. Resetting the references makes
// isShown() false at once.
void Dropdown::Hide() {
  if (GameObject* l = list_.Get()) world().Destroy(*l);
  if (GameObject* b = blocker_.Get()) world().Destroy(*b);
  list_.Reset();
  blocker_.Reset();
}

}  // namespace rw
