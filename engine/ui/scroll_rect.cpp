/*
 * Drags, coasts and places a content rectangle under a view rectangle. Pointer events, coasting in
 * Update and the normalised setters all end in MoveContentTo, which clamps the target, writes the
 * anchored position and raises onValueChanged. Bounds are measured in the view's space and
 * recomputed on each call, so no cached layout can go stale. OnBeginDrag has to come first: the
 * other two drag handlers do nothing while dragging_ is false.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Fields(FieldVisitor& v) {
  v("content", content);
  v("viewport", viewport);
  v("horizontal", horizontal);
  v("vertical", vertical);
  v("inertia", inertia);
  v("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::view() const { return viewport ? viewport.Get() : GetComponent<RectTransform>(); }

RectTransform::Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = view();
  if (!c || !v) return {};
  const glm::mat4 toView = v->transform().worldToLocalMatrix() * c->transform().localToWorldMatrix();
  const RectTransform::Rect r = c->rect();
  const glm::vec4 lo = toView * glm::vec4(r.min, 0, 1), hi = toView * glm::vec4(r.max(), 0, 1);
  // Sorts the two corners again, since a negative scale swaps them.
  const glm::vec2 min = glm::min(glm::vec2(lo), glm::vec2(hi)), max = glm::max(glm::vec2(lo), glm::vec2(hi));
  return {min, max - min};
}

glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* v = view();
  if (!content || !v) return glm::vec2(0);
  const RectTransform::Rect view = v->rect(), bounds = ContentBounds();
  glm::vec2 out{0};
  for (int axis = 0; axis < 2; ++axis) {
    // With the view at 0..100 and 300 units of content, hidden is 200; a content low edge at -50
    // reads as 50 / 200 = 0.25. Content that fits has no range to divide by and reads as 0 or 1.
    const float hidden = bounds.size[axis] - view.size[axis];
    if (hidden <= 1e-4f)
      out[axis] = view.min[axis] > bounds.min[axis] + 1e-4f ? 1.0f : 0.0f;
    else
      out[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  RectTransform* c = content.Get();
  RectTransform* v = view();
  if (!c || !v) return;
  const RectTransform::Rect view = v->rect(), bounds = ContentBounds();
  glm::vec2 anchored = c->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = std::max(0.0f, bounds.size[axis] - view.size[axis]);
    // The inverse of normalizedPosition: p = 0.25 with 200 hidden wants the low edge at -50, so
    // content at -20 shifts by -30. Values outside 0..1 are caught by the clamp in MoveContentTo.
    const float wantMin = view.min[axis] - p[axis] * hidden;
    anchored[axis] += wantMin - bounds.min[axis];
  }
  MoveContentTo(anchored);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

glm::vec2 ScrollRect::Clamp(glm::vec2 anchored) const {
  RectTransform* c = content.Get();
  RectTransform* v = view();
  const RectTransform::Rect view = v->rect(), bounds = ContentBounds();
  const glm::vec2 shift = anchored - c->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // Predicts where the low edge would land without moving anything. Content that fits has hidden
    // = 0, which pins its low edge to the view's.
    const float min = bounds.min[axis] + shift[axis];
    const float hidden = std::max(0.0f, bounds.size[axis] - view.size[axis]);
    // The content's low edge stays within [view.min - hidden, view.min].
    const float clamped = std::clamp(min, view.min[axis] - hidden, view.min[axis]);
    anchored[axis] += clamped - min;
  }
  return anchored;
}

void ScrollRect::MoveContentTo(glm::vec2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  anchored = Clamp(anchored);
  // Listeners hear real moves only, and one that sets the same position again ends here instead of
  // recursing.
  if (anchored == c->anchoredPosition()) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* v = view();
  if (!content || !v) return;
  dragging_ = true;
  velocity_ = glm::vec2(0);
  pointerStart_ = v->ScreenToLocal(e.position);
  contentStart_ = content->anchoredPosition();
  lastPosition_ = contentStart_;
  onBeginDrag.Raise();
  // Needs dragging_ and both start points set, or OnDrag would return early or measure from an old
  // drag.
  OnDrag(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* v = view();
  if (!dragging_ || !content || !v) return;
  // Measured from the start of the drag in view space, so the content's own movement doesn't feed
  // back and clamped frames add no drift.
  glm::vec2 offset = v->ScreenToLocal(e.position) - pointerStart_;
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  MoveContentTo(contentStart_ + offset);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Raise();
}

void ScrollRect::Update() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = time().unscaledDeltaTime;
  if (dragging_) {
    if (inertia && dt > 0) velocity_ = (c->anchoredPosition() - lastPosition_) / dt;
  } else if (inertia && velocity_ != glm::vec2(0)) {
    // Raising the rate to dt makes coasting independent of frame rate: at 0.135, a speed of 100
    // falls to 13.5 after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = glm::vec2(0);
    const glm::vec2 before = c->anchoredPosition();
    MoveContentTo(before + velocity_ * dt);
    // No movement means the clamp held the content at an edge, so coasting ends.
    if (c->anchoredPosition() == before) velocity_ = glm::vec2(0);
  }
  lastPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0);
}

}  // namespace rw
