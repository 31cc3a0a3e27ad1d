#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/text_anchor.h"

namespace rw {

// Lays the active children out as a grid of equal cells, row by row from the top left
// (the skin shop's pages: six cells each).
class GridLayoutGroup final : public Behaviour {
 public:
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  int constraintCount = 0;       // cells per row; 0 fits as many as the width allows
  glm::vec4 padding{0};          // left, right, top, bottom
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void Fields(FieldVisitor& v) override;

  int cellsPerRow() const;
  // Places the children now (the canvas calls it every layout pass).
  void Arrange();
};

}  // namespace rw
