/*
 * Splits a polygon into convex pieces by cutting triangles off it and then gluing neighbours back
 * together. DecomposeConvex first turns the points counter-clockwise, because Triangulate and
 * IsConvex read a positive cross product as a left turn. Points are copied and never recomputed,
 * which lets two pieces recognise a shared edge by exact comparison.
 */
#include "engine/physics/internal/polygon_decomposition.h"

#include <algorithm>

namespace rw {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise points: the unit square (0,0), (1,0), (1,1), (0,1)
// adds 0 + 1 + 1 + 0 and halves to 1.
float SignedArea(std::span<const glm::vec2> p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Points on an edge or corner count as inside, so a vertex that merely touches a candidate ear
// blocks it.
bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Expects counter-clockwise order; the small negative tolerance lets straight corners pass despite
// rounding.
bool IsConvex(const std::vector<glm::vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

// Counter-clockwise triangles by ear clipping.
std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> p) {
  std::vector<std::vector<glm::vec2>> out;
  size_t guard = 0;
  while (p.size() > 3 && guard++ < 10000) {
    const size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      const glm::vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // A reflex or flat corner cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && Inside(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // Collinear or self-touching leftovers: drop a flat vertex and go on.
    if (!clipped) p.erase(p.begin());
  }
  if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) out.push_back(p);
  return out;
}

// Joins two convex pieces that share the edge a->b (a then b in `x`, b then a in `y`).
std::vector<glm::vec2> Join(const std::vector<glm::vec2>& x, const std::vector<glm::vec2>& y, size_t ix, size_t iy) {
  // With x = {a, b, c}, y = {b, a, d} and both indices 0 this gives b, c, a, d.
  std::vector<glm::vec2> out;
  const size_t nx = x.size(), ny = y.size();
  for (size_t k = 0; k < nx; ++k) out.push_back(x[(ix + 1 + k) % nx]);  // from b around to a
  for (size_t k = 2; k < ny; ++k) out.push_back(y[(iy + k) % ny]);      // y's points past the edge
  return out;
}

}  // namespace

std::vector<std::vector<glm::vec2>> DecomposeConvex(std::span<const glm::vec2> polygon, int maxPoints) {
  std::vector<glm::vec2> p(polygon.begin(), polygon.end());
  if (p.size() < 3) return {};
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (static_cast<int>(p.size()) <= maxPoints && IsConvex(p)) return {p};
  auto pieces = Triangulate(p);
  // One merge per pass, then the search restarts, since the grown piece may fit neighbours already
  // tried.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        auto& x = pieces[i];
        auto& y = pieces[j];
        // The two shared points count once: two triangles make 3 + 3 - 2 = 4.
        if (static_cast<int>(x.size() + y.size()) - 2 > maxPoints) continue;
        for (size_t ix = 0; ix < x.size() && !merged; ++ix)
          for (size_t iy = 0; iy < y.size() && !merged; ++iy) {
            if (x[ix] != y[(iy + 1) % y.size()] || x[(ix + 1) % x.size()] != y[iy]) continue;
            auto joined = Join(x, y, ix, iy);
            if (!IsConvex(joined)) continue;
            x = std::move(joined);
            pieces.erase(pieces.begin() + static_cast<long>(j));
            merged = true;
          }
      }
  }
  return pieces;
}

}  // namespace rw
