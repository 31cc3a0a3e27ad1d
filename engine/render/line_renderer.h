#pragma once
#include <algorithm>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace rw {

// A strip through points (ropes): width and colour run from start to end along its length,
// the material's _Color multiplies it. Corner and cap vertices > 0 round the joins and ends.
class LineRenderer final : public Renderer {
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  float widthMultiplier = 1;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  int numCornerVertices = 0;
  int numCapVertices = 0;

  void Fields(FieldVisitor& v) override;
  void Draw(DrawContext& context) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }
  void SetPosition(int index, const glm::vec3& p) { positions.at(static_cast<size_t>(index)) = p; }
  glm::vec3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace rw
