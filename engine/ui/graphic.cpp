/*
 * Gives a widget its rectangle and draws it as one plain tinted quad; Image overrides Draw for
 * richer shapes.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"

namespace rw {

void Graphic::Fields(FieldVisitor& v) {
  v("color", color);
  v("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
  // rectTransform() dereferences its result unchecked, so the component has to exist before
  // anything draws.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const { return *GetComponent<RectTransform>(); }

Color Graphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Draw(UiDrawList& list) { list.AddQuad({}, rectTransform().screenCorners(), drawColor()); }

}  // namespace rw
