/*
 * Builds a flat triangle mesh from a list of points and hands it to the draw context. Draw first
 * drops repeated points, then measures how far along the line each one lies, which sets its width
 * and colour. Segments become separate quads, bends get a fan on the outer side, and caps are
 * half-turn fans at both ends.
 */
#include "engine/render/line_renderer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/material.h"

namespace rw {

RW_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("positions", positions);
  v("useWorldSpace", useWorldSpace);
  v("widthMultiplier", widthMultiplier);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("numCornerVertices", numCornerVertices);
  v("numCapVertices", numCapVertices);
}

namespace {

glm::vec2 Rotate(glm::vec2 v, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

void LineRenderer::Draw(DrawContext& context) {
  const Material* mat = sharedMaterial().get();
  const Color tint = mat ? mat->color() : Color::White();
  if (tint.a <= 0) return;
  std::vector<glm::vec2> pts;
  const glm::mat3& m = context.FlatMatrix(transform());
  for (const glm::vec3& p : positions) {
    const glm::vec2 q = useWorldSpace ? glm::vec2(p) : glm::vec2(m * glm::vec3(p.x, p.y, 1));
    // Coincident points are skipped because a segment without length has no direction to
    // normalise. It also keeps the total above zero for the divisions below.
    if (pts.empty() || glm::length(q - pts.back()) > 1e-6f) pts.push_back(q);
  }
  if (pts.size() < 2) return;
  std::vector<float> along(pts.size(), 0);
  // Points (0,0), (3,0), (3,1) give 0, 3, 4, so the middle one takes its width and colour three
  // quarters of the way from start to end.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
  const float total = along.back();
  auto half = [&](size_t i) { return 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * along[i] / total); };
  auto color = [&](size_t i) { return Lerp(startColor, endColor, along[i] / total) * tint; };

  vertices_.clear();
  indices_.clear();
  auto add = [&](glm::vec2 p, Color c) {
    vertices_.push_back({p, c, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
  };
  // A fan around `center` from direction `from` turning by `angle` in `steps` pieces.
  auto fan = [&](glm::vec2 center, glm::vec2 from, float angle, int steps, Color c) {
    const int hub = add(center, c);
    int prev = add(center + from, c);
    for (int k = 1; k <= steps; ++k) {
      const int next = add(center + Rotate(from, angle * k / steps), c);
      indices_.insert(indices_.end(), {hub, prev, next});
      prev = next;
    }
  };
  const float pi = 3.14159265f;
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const glm::vec2 d = glm::normalize(pts[i + 1] - pts[i]);
    const glm::vec2 nrm(-d.y, d.x);
    const int a = add(pts[i] + nrm * half(i), color(i));
    const int b = add(pts[i] - nrm * half(i), color(i));
    const int c = add(pts[i + 1] - nrm * half(i + 1), color(i + 1));
    const int e = add(pts[i + 1] + nrm * half(i + 1), color(i + 1));
    indices_.insert(indices_.end(), {a, b, c, a, c, e});
    if (i + 2 < n) {
      // Fill the outer side of the bend only, so a see-through line does not darken its joints.
      const glm::vec2 d2 = glm::normalize(pts[i + 2] - pts[i + 1]);
      // The angle is signed. Going from (1,0) to (0,1) gives +90 degrees, a turn towards nrm, so
      // the gap opens on the -nrm side, and turning that edge by the angle lands on the next
      // segment's edge.
      const float turn = std::atan2(d.x * d2.y - d.y * d2.x, glm::dot(d, d2));
      const glm::vec2 outer = (turn > 0 ? -nrm : nrm) * half(i + 1);
      // Even with no corner vertices one triangle closes the gap, as a bevel.
      if (std::abs(turn) > 1e-4f) fan(pts[i + 1], outer, turn, std::max(1, numCornerVertices), color(i + 1));
    }
  }
  if (numCapVertices > 0) {
    const glm::vec2 d0 = glm::normalize(pts[1] - pts[0]);
    // A half turn from the left edge passes behind the start; the end cap begins on the right edge
    // and so passes in front. One cap vertex gives two pieces, a pointed end.
    fan(pts[0], glm::vec2(-d0.y, d0.x) * half(0), pi, numCapVertices + 1, color(0));
    const glm::vec2 d1 = glm::normalize(pts[n - 1] - pts[n - 2]);
    fan(pts[n - 1], glm::vec2(d1.y, -d1.x) * half(n - 1), pi, numCapVertices + 1, color(n - 1));
  }
  context.DrawWorldTriangles({}, vertices_, indices_);
}

}  // namespace rw
