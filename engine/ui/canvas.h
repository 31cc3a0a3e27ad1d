#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

class RectTransform;

// The root of a screen of widgets, drawn over the world. Canvas units are those of the
// reference screen; the scale factor fits them to the real one, matching its width (0), its
// height (1) or a blend in between (in log space, so 0.5 is the geometric mean).
class Canvas final : public Behaviour {
 public:
  glm::vec2 referenceResolution{750, 1334};
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;  // higher canvases are drawn later, so they are on top

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float scaleFactor() const;
  // Fits the root to the screen and places every rectangle under it, parents first.
  void UpdateLayout();

  RectTransform& rectTransform() const;
};

}  // namespace rw
