#pragma once
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rw {

class RectTransform;
class UiDrawList;

// A widget that draws into its rectangle and, as a raycast target, takes the pointer.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  RectTransform& rectTransform() const;
  // The colour drawn: `color` times the tint a selectable sets (pressed, disabled look).
  Color drawColor() const;
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  // Adds this widget's triangles (screen pixels) to `list`.
  virtual void Draw(UiDrawList& list);

 private:
  Color tint_ = Color::White();
};

}  // namespace rw
