#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

// A UI rectangle, placed against its parent's rectangle by anchors, pivot, anchored position and
// size delta (canvas units, y up). It drives the object's Transform: the local position is the
// pivot relative to the parent's pivot, so rotation and scale of the Transform still apply, and
// a local position set on the Transform directly (a tween) moves the anchored position with it.
class RectTransform final : public Component {
 public:
  struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  };

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 a);
  void SetAnchorMax(glm::vec2 a);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 p);
  void SetAnchoredPosition(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s);
  // Sets the size along one axis (0 = x) whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // This rectangle in its own space: relative to the pivot, canvas units.
  Rect rect() const;
  // Corners in screen pixels (y down): bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> screenCorners() const;
  // A point of this rectangle's own space in screen pixels (y down), and back.
  glm::vec2 LocalToScreen(glm::vec2 local) const;
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;

  bool ContainsScreenPoint(glm::vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

  // Writes the Transform's local position from the layout (the canvas does this every frame,
  // parents first), first taking in any direct move of the Transform.
  void Apply();
  // Set by the canvas on its own root rectangle.
  void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 ParentPivotOffset() const;
  glm::vec2 PivotInParent() const;  // relative to the parent's pivot
  void Adopt();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};
  glm::vec2 written_{0};  // the local x, y this rectangle last wrote
  bool wrote_ = false;
  bool drivenByCanvas_ = false;
};

}  // namespace rw
