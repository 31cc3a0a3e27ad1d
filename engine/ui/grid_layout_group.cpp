/*
 * Places the active children in equal cells, filling one row before starting the next. Arrange
 * measures the whole block of cells, aligns it within the padded rectangle, then overwrites each
 * child's anchors, size and position.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rw {

RW_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldVisitor& v) {
  v("cellSize", cellSize);
  v("spacing", spacing);
  v("constraintCount", constraintCount);
  v("padding", padding);
  v("childAlignment", childAlignment);
}

int GridLayoutGroup::cellsPerRow() const {
  if (constraintCount > 0) return constraintCount;
  auto* rt = GetComponent<RectTransform>();
  const float width = (rt ? rt->rect().size.x : 0) - padding.x - padding.y;
  // N cells need only N - 1 gaps, hence the extra spacing: width 320, cells of 100 and gaps of 10
  // give 330 / 110 = 3. The small epsilon keeps an exact fit from rounding down, and the minimum
  // of 1 keeps Arrange's division by the row length valid.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
}

void GridLayoutGroup::Arrange() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children())
    if (auto* rt = child->gameObject().GetComponent<RectTransform>(); rt && child->gameObject().activeSelf())
      cells.push_back(rt);
  if (cells.empty()) return;
  const int perRow = cellsPerRow();
  const int columns = std::min<int>(perRow, static_cast<int>(cells.size()));
  // Rounds up, so 7 cells at 3 per row take 3 rows.
  const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
  const glm::vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const glm::vec2 area = self->rect().size - glm::vec2(padding.x + padding.y, padding.z + padding.w);
  const glm::vec2 align = AnchorFraction(childAlignment);
  const glm::vec2 start{padding.x + (area.x - block.x) * align.x, padding.z + (area.y - block.y) * align.y};
  for (size_t i = 0; i < cells.size(); ++i) {
    const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
    const glm::vec2 topLeft = start + glm::vec2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
    RectTransform& cell = *cells[i];
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize);
    const glm::vec2 pivot = cell.pivot();
    // topLeft counts downward but anchored positions go up from the parent's top left corner,
    // hence the minus. In the first row, with no padding, a cell 100 high with pivot 0.5 lands at
    // y = -50.
    cell.SetAnchoredPosition({topLeft.x + pivot.x * cellSize.x, -(topLeft.y + (1 - pivot.y) * cellSize.y)});
  }
}

}  // namespace rw
