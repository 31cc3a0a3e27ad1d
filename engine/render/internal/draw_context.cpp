/*
 * Turns quads and triangles into screen-space triangles for the device. A quad goes through the
 * matrix it is given, then the camera, with the material deciding tint, cut, texture shift or a
 * round hole. Flat matrices are cached for the life of the context, and the quad and mask paths
 * share one pair of vertex and index buffers, which they clear before filling.
 */
#include "engine/render/internal/draw_context.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/facing.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"

namespace rw {
namespace {

// The pieces of [from, from + length) of a wrapping texture coordinate, split at whole numbers.
struct Span1 {
  float a, b;    // along the quad, 0..1
  float ua, ub;  // texture coordinate, 0..1
};

// `length` must be at most 1, so that there is at most one seam. Length 1 at offset 0.25 gives
// 0..0.75 showing 0.25..1, then 0.75..1 showing 0..0.25. Negative offsets wrap too: -0.25 starts
// at 0.75.
int WrapSpans(float length, float offset, Span1 out[2]) {
  const float start = offset - std::floor(offset);
  if (start + length <= 1.0f + 1e-6f) {
    out[0] = {0, length, start, start + length};
    return 1;
  }
  const float seam = 1.0f - start;
  out[0] = {0, seam, start, 1};
  out[1] = {seam, length, 0, length - seam};
  return 2;
}

}  // namespace

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

DrawContext::DrawContext(RenderSystem& s, RenderDevice& d, const Camera& c)
    : system(s), device(d), camera(c), ppu_(c.pixelsPerUnit()) {}

const glm::mat3& DrawContext::FlatMatrix(const Transform& t) {
  // Keyed by address and not recomputed, so a transform moved after its first lookup keeps its old
  // matrix in this context. The recursion caches the parents too, and references handed out
  // survive later insertions in the map.
  if (auto it = flat_.find(&t); it != flat_.end()) return it->second;
  glm::mat3 local = FlatLocalMatrix(t.localPosition(), t.localRotation(), t.localScale());
  glm::mat3 world = t.parent() ? FlatMatrix(*t.parent()) * local : local;
  return flat_[&t] = world;
}

bool DrawContext::ShownByFacing(const Transform& transform) {
  // Each ancestor with an away child has a say: edge-on, it passes only the path through that
  // child, otherwise only paths beside it. One refusal hides the part.
  for (const Transform* t = &transform; t->parent(); t = t->parent()) {
    const Transform* rig = t->parent();
    const Transform* away = rig->Find("Away");
    if (!away || away->parent() != rig) continue;
    const bool edgeOn = IsEdgeOn(rig->rotation());
    if ((t == away) != edgeOn) return false;
  }
  return true;
}

glm::vec2 DrawContext::ToScreen(glm::vec2 world) const { return camera.WorldToScreen(world); }

void DrawContext::DrawWorldTriangles(TextureId texture, std::span<Vertex> vertices, std::span<const int> indices,
                                     BlendMode blend) {
  // Overwrites the caller's positions with screen ones, so the same vertices must be refilled
  // before another call.
  for (Vertex& v : vertices) v.position = ToScreen(v.position);
  device.DrawTriangles(texture, vertices, indices, blend);
}

void DrawContext::DrawQuad(const glm::mat3& m, const RectF& local, const Sprite* sprite, const Material* material,
                           Color tint, BlendMode blend) {
  if (material && material->shader == Material::Shader::CircleMask) {
    DrawCircleMask(m, local, *material, tint);
    return;
  }
  float cutX = 1, cutY = 1;
  glm::vec2 offset(0);
  if (material) {
    tint = tint * material->color();
    // The cut shortens the longer local side, and the texture with it: at 0.25 a 4 by 1 box keeps
    // its left quarter, unsqueezed.
    const float cut = material->HasProperty("_CutOff") ? std::clamp(material->GetFloat("_CutOff"), 0.0f, 1.0f) : 1;
    (local.w >= local.h ? cutX : cutY) = cut;
    offset = material->GetTextureOffset("_MainTex") + material->GetTextureOffset("_Distort");
    if (!sprite) sprite = material->mainTexture.get();
  }
  if (cutX <= 0 || cutY <= 0 || tint.a <= 0) return;

  TextureId texture;
  RectF uv{0, 0, 1, 1};
  if (sprite) {
    // The column lengths are the matrix's scales whatever the turn: 2 units at scale 1.5 and 100
    // pixels per unit ask for 300 pixels.
    const glm::vec2 pixels(glm::length(glm::vec2(m[0])) * local.w * ppu_, glm::length(glm::vec2(m[1])) * local.h * ppu_);
    texture = system.SpriteTexture(*sprite, pixels, &uv);
    if (!texture) return;
  }
  Span1 xs[2], ys[2];
  const int nx = WrapSpans(cutX, offset.x, xs);
  const int ny = WrapSpans(cutY, offset.y, ys);
  vertices_.clear();
  indices_.clear();
  auto corner = [&](float s, float t, float u, float v) {
    const glm::vec3 p = m * glm::vec3(local.x + s * local.w, local.y + t * local.h, 1);
    // Texture rows run top-down while t runs bottom-up.
    vertices_.push_back({ToScreen(glm::vec2(p)), tint, {uv.x + u * uv.w, uv.y + (1 - v) * uv.h}});
  };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      // Pieces don't share corners, as the texture coordinate jumps from 1 to 0 at a seam.
      const int base = static_cast<int>(vertices_.size());
      corner(xs[i].a, ys[j].a, xs[i].ua, ys[j].ua);
      corner(xs[i].b, ys[j].a, xs[i].ub, ys[j].ua);
      corner(xs[i].b, ys[j].b, xs[i].ub, ys[j].ub);
      corner(xs[i].a, ys[j].b, xs[i].ua, ys[j].ub);
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
  device.DrawTriangles(texture, vertices_, indices_, blend);
}

void DrawContext::DrawCircleMask(const glm::mat3& m, const RectF& local, const Material& material, Color tint) {
  const Color color = tint * material.color();
  if (color.a <= 0) return;
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    const glm::vec2 p = ToScreen(glm::vec2(m * glm::vec3(local.x + c.x * local.w, local.y + c.y * local.h, 1)));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 center = ToScreen(glm::vec2(material.GetVector("_Center")));
  const float radius = std::max(0.0f, material.GetFloat("_Radius")) * ppu_;
  float outer = 0;
  for (glm::vec2 c : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)})
    outer = std::max(outer, glm::length(c - center));
  if (radius >= outer) return;  // the hole covers the whole rectangle
  // The rim is a 96-sided polygon whose sides dip inside its circle by about 0.05% of the radius,
  // roughly 1 pixel at 2000. The margin keeps the box's corners covered.
  outer += 4;
  constexpr int kSegments = 96;
  vertices_.clear();
  indices_.clear();
  // Under a pixel the hole is a point: a fan, since SDL mishandles zero-area triangles.
  const bool fan = radius < 1;
  if (fan) vertices_.push_back({center, color, {0, 0}});
  // The first point is repeated at the end, so the last segment closes the ring without wrapping
  // its indices.
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * i / kSegments;
    const glm::vec2 d(std::cos(a), std::sin(a));
    if (!fan) vertices_.push_back({center + d * radius, color, {0, 0}});
    vertices_.push_back({center + d * outer, color, {0, 0}});
  }
  for (int i = 0; i < kSegments; ++i) {
    if (fan)
      indices_.insert(indices_.end(), {0, i + 1, i + 2});
    else
      for (int k : {0, 1, 3, 0, 3, 2}) indices_.push_back(2 * i + k);
  }
  // The ring reaches past the box, so the clip trims it; for a turned quad that box is its upright
  // screen bounds.
  device.PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  device.DrawTriangles({}, vertices_, indices_);
  device.PopClip();
}

}  // namespace rw
