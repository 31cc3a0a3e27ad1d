#pragma once
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace rw {

// A viewport onto a larger content rectangle that the pointer drags. Positions are normalised:
// 0 shows the content's left (bottom) edge, 1 its right (top) edge. Movement is clamped to the
// content; with inertia off the content stops where the drag is released, so a pager can snap it.
class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this object's rectangle
  bool horizontal = true;
  bool vertical = false;
  bool inertia = false;
  float decelerationRate = 0.135f;  // velocity kept after one second of coasting

  Event<glm::vec2> onValueChanged;
  Event<> onBeginDrag;
  Event<> onEndDrag;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  RectTransform* view() const;
  // Content and view rectangles in the view's space.
  RectTransform::Rect ContentBounds() const;
  void MoveContentTo(glm::vec2 anchored);
  glm::vec2 Clamp(glm::vec2 anchored) const;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 velocity_{0};
  glm::vec2 lastPosition_{0};
};

}  // namespace rw
