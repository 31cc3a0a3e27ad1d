/*
 * Converts anchors, pivot, offset and size into the transform's local position. Each setter calls
 * Adopt, changes its field and calls Apply; Adopt takes in moves made directly on the transform,
 * which Apply would otherwise undo. Sizes are worked out from the parent on each call to rect(),
 * so they follow the parent at once, while positions wait for the next Apply.
 */
#include "engine/ui/rect_transform.h"

#include <glm/vec4.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/ui_screen.h"

namespace rw {

RW_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& v) {
  v("anchorMin", anchorMin_);
  v("anchorMax", anchorMax_);
  v("pivot", pivot_);
  v("anchoredPosition", anchoredPosition_);
  v("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() { Apply(); }

static RectTransform* ParentRect(const Transform& t) {
  return t.parent() ? t.parent()->gameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect(transform());
  return parent ? parent->rect().size : glm::vec2(0);
}

glm::vec2 RectTransform::ParentPivotOffset() const {
  const RectTransform* parent = ParentRect(transform());
  // Local positions start at the parent's pivot and anchors at its lower left corner; this is the
  // step between the two.
  return parent ? parent->rect().min : glm::vec2(0);
}

glm::vec2 RectTransform::PivotInParent() const {
  const glm::vec2 parentSize = ParentSize();
  const glm::vec2 lo = anchorMin_ * parentSize, hi = anchorMax_ * parentSize;
  // In a parent 400 wide with pivot 0.5, both anchors at 1 and an offset of -10 give -200 + 400 -
  // 10 = 190.
  return ParentPivotOffset() + lo + (hi - lo) * pivot_ + anchoredPosition_;
}

RectTransform::Rect RectTransform::rect() const {
  // Anchors 0 to 1 in a parent 400 wide with sizeDelta -20 give 380; with the anchors together,
  // sizeDelta is the size itself.
  const glm::vec2 size = (anchorMax_ - anchorMin_) * ParentSize() + sizeDelta_;
  return {-pivot_ * size, size};
}

void RectTransform::Adopt() {
  if (!wrote_ || drivenByCanvas_) return;
  const glm::vec3 local = transform().localPosition();
  // If Apply wrote x = 50 and other code moved the transform to 70, the offset grows by 20.
  // Updating written_ keeps the same move from being counted twice.
  anchoredPosition_ += glm::vec2(local) - written_;
  written_ = glm::vec2(local);
}

glm::vec2 RectTransform::anchoredPosition() const {
  if (!wrote_ || drivenByCanvas_) return anchoredPosition_;
  // The same correction as in Adopt, computed without storing it, so reading stays const.
  return anchoredPosition_ + glm::vec2(transform().localPosition()) - written_;
}

void RectTransform::Apply() {
  // Without a parent rectangle there is nothing to anchor to, so the transform keeps its own
  // position.
  if (drivenByCanvas_ || !ParentRect(transform())) return;
  Adopt();
  const glm::vec2 p = PivotInParent();
  const glm::vec3 local = transform().localPosition();
  // An unchanged position is not written again, and z is kept because the layout only decides x
  // and y.
  if (!wrote_ || glm::vec2(local) != p) transform().SetLocalPosition({p, local.z});
  written_ = p;
  wrote_ = true;
}

void RectTransform::SetAnchorMin(glm::vec2 a) {
  Adopt();
  anchorMin_ = a;
  Apply();
}
void RectTransform::SetAnchorMax(glm::vec2 a) {
  Adopt();
  anchorMax_ = a;
  Apply();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Adopt();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}
void RectTransform::SetPivot(glm::vec2 p) {
  Adopt();
  pivot_ = p;
  Apply();
}
void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  Adopt();
  anchoredPosition_ = p;
  Apply();
}
void RectTransform::SetSizeDelta(glm::vec2 s) {
  Adopt();
  sizeDelta_ = s;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 s = sizeDelta_;
  // Solves rect()'s size formula for sizeDelta: 380 wanted across a full stretch of 400 gives -20.
  s[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * ParentSize()[axis];
  SetSizeDelta(s);
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
  const glm::vec3 w = transform().TransformPoint({local, 0});
  // World y points up and screen y down: on a screen 1080 high, y = 1000 becomes 80.
  return {w.x, UiScreen::Of(world()).size().y - w.y};
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
  const Rect r = rect();
  // The order is lower left, upper left, upper right, lower right in local space; Image's texture
  // size relies on it.
  return {LocalToScreen(r.min), LocalToScreen({r.min.x, r.max().y}), LocalToScreen(r.max()),
          LocalToScreen({r.max().x, r.min.y})};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  const float height = UiScreen::Of(world()).size().y;
  // Flat UI: solve on the plane z = the rectangle's own depth.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  // Turns y back up before undoing the transform, the reverse of LocalToScreen.
  const glm::vec4 p = toLocal * glm::vec4(screen.x, height - screen.y, transform().position().z, 1);
  return {p.x, p.y};
}

}  // namespace rw
