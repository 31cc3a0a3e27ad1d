/*
 * Turns a sprite or plain colour into a full quad, a partial fill or a rectangle with a circular
 * hole. Draw picks the path; the two special ones collect vertices in a Mesher, in the rectangle's
 * local units, and hand the finished triangles to the draw list. Radial fills and the circle mask
 * share SweepAngles, which chooses the directions, and Exit, which finds where each direction
 * meets the edge.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"

namespace rw {

RW_ENUM_NAMES(ImageType, "Simple", "Filled");
RW_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360");
RW_REGISTER_COMPONENT(Image);

namespace {

constexpr int kCircleSegments = 72;

// Collects one mesh. Texture coordinates come from the position within the full rectangle, so a
// partial shape shows the matching part of the sprite instead of squeezing all of it in.
struct Mesher {
  const RectTransform& rt;
  RectTransform::Rect r;
  Color color;
  std::vector<UiVertex> vertices;
  std::vector<int> indices;

  int Add(glm::vec2 local) {
    // Local y points up while v grows downward, hence the 1 -. The division needs a rectangle with
    // a size, which Draw checks first.
    const glm::vec2 uv{(local.x - r.min.x) / r.size.x, 1 - (local.y - r.min.y) / r.size.y};
    vertices.push_back({rt.LocalToScreen(local), color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// Where a ray from `c` (inside the rectangle) at `angle` leaves it.
glm::vec2 Exit(const RectTransform::Rect& r, glm::vec2 c, float angle) {
  const glm::vec2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this pair of edges never meets them, and dividing by its near-zero
    // component would blow up.
    if (std::abs(d[axis]) < 1e-7f) continue;
    const float edge = d[axis] > 0 ? r.max()[axis] : r.min[axis];
    // The nearer edge wins. From the centre of a 200 by 100 rectangle at angle 0, x gives t = 100
    // and y is skipped.
    t = std::min(t, (edge - c[axis]) / d[axis]);
  }
  return c + d * std::max(t, 0.0f);
}

// Angles from `from` over `sweep` radians (either sign), split at the rectangle's corners so
// that every piece of its boundary between two angles is straight.
std::vector<float> SweepAngles(const RectTransform::Rect& r, glm::vec2 c, float from, float sweep, int segments) {
  std::vector<float> out;
  for (int i = 0; i <= segments; ++i) out.push_back(from + sweep * i / segments);
  const glm::vec2 corners[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
  const float lo = std::min(from, from + sweep), hi = std::max(from, from + sweep);
  for (const glm::vec2& k : corners) {
    // atan2 answers within -pi to pi, while the sweep may lie elsewhere, so the angle is shifted
    // by whole turns into the one starting at lo. A quarter sweep clockwise from the bottom covers
    // -pi to -pi/2; a square's lower left corner, at -3pi/4, falls inside and is added.
    float a = std::atan2(k.y - c.y, k.x - c.x);
    while (a < lo) a += glm::two_pi<float>();
    while (a - glm::two_pi<float>() >= lo) a -= glm::two_pi<float>();
    if (a > lo && a < hi) out.push_back(a);
  }
  // Ascending order holds for negative sweeps too, so both fill directions build their triangles
  // the same way round.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  v("material", material);
  v("imageType", type);  // "type" names the component in scene files
  v("fillMethod", fillMethod);
  v("fillAmount", fillAmount);
  v("fillOrigin", fillOrigin);
  v("fillClockwise", fillClockwise);
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  // With both anchors at one point the parent's size adds nothing, and sizeDelta alone is the
  // size.
  rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
  rt.SetSizeDelta(sprite->naturalSize());
}

static UiTexture TextureOf(const Sprite* sprite, const RectTransform& rt) {
  if (!sprite) return {};
  // Corners 1 to 2 span the width and 0 to 1 the height; measuring distances keeps both right when
  // the widget is rotated.
  const auto c = rt.screenCorners();
  return {sprite, nullptr, {glm::distance(c[1], c[2]), glm::distance(c[0], c[1])}};
}

void Image::Draw(UiDrawList& list) {
  const RectTransform& rt = rectTransform();
  if (rt.rect().size.x <= 0 || rt.rect().size.y <= 0) return;
  // The circle mask takes precedence, so the image type and fill settings have no effect with it.
  if (material && material->shader == Material::Shader::CircleMask) return DrawCircleMask(list);
  if (type == ImageType::Filled && fillAmount < 1) return DrawFilled(list);
  list.AddQuad(TextureOf(sprite.get(), rt), rt.screenCorners(), drawColor());
}

void Image::DrawFilled(UiDrawList& list) {
  // The field is public and also loaded from scenes, so its value may not have passed through
  // SetFillAmount.
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const RectTransform& rt = rectTransform();
  Mesher m{rt, rt.rect(), drawColor()};
  const RectTransform::Rect& r = m.r;
  if (fillMethod == FillMethod::Radial360) {
    // Origins bottom, right, top, left; clockwise on screen is a falling angle (y up).
    const float starts[4] = {-glm::half_pi<float>(), 0, glm::half_pi<float>(), glm::pi<float>()};
    const float sweep = (fillClockwise ? -1.0f : 1.0f) * amount * glm::two_pi<float>();
    const glm::vec2 c = r.center();
    // The segment count follows the fraction, so arcs stay equally fine: 0.25 uses 18 of the 72
    // steps, and tiny fills still get two.
    const auto angles = SweepAngles(r, c, starts[std::clamp(fillOrigin, 0, 3)], sweep, std::max(2, static_cast<int>(kCircleSegments * amount)));
    const int centre = m.Add(c);
    int previous = m.Add(Exit(r, c, angles.front()));
    for (size_t i = 1; i < angles.size(); ++i) {
      const int next = m.Add(Exit(r, c, angles[i]));
      m.Triangle(centre, previous, next);
      previous = next;
    }
  } else {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo = r.min, hi = r.max();
    // Origin 0 keeps the low edge and any other value the high one. At 0.25 of a 200 wide bar,
    // origin 0 covers the first 50 units and origin 1 the last 50.
    if (fillOrigin == 0)
      hi[axis] = lo[axis] + r.size[axis] * amount;
    else
      lo[axis] = hi[axis] - r.size[axis] * amount;
    const int a = m.Add(lo), b = m.Add({lo.x, hi.y}), c = m.Add(hi), d = m.Add({hi.x, lo.y});
    m.Triangle(a, b, c);
    m.Triangle(a, c, d);
  }
  list.AddTriangles(TextureOf(sprite.get(), rt), std::move(m.vertices), std::move(m.indices));
}

void Image::DrawCircleMask(UiDrawList& list) {
  const RectTransform& rt = rectTransform();
  const Color shade = material->HasProperty("_Color") ? material->GetColor("_Color") : Color::Black();
  Mesher m{rt, rt.rect(), {shade.r * drawColor().r, shade.g * drawColor().g, shade.b * drawColor().b, shade.a * drawColor().a}};
  const RectTransform::Rect& r = m.r;
  const glm::vec4 center = material->GetVector("_Center");
  // Exit expects its start inside the rectangle, so a centre beyond it is moved to the nearest
  // edge.
  const glm::vec2 c = glm::clamp(glm::vec2(center), r.min, r.max());
  const float radius = std::max(0.0f, material->GetFloat("_Radius"));
  // A ring from the circle out to the rectangle's edge; where the circle passes the edge the ring is empty.
  const auto angles = SweepAngles(r, c, 0, glm::two_pi<float>(), kCircleSegments);
  int prevIn = -1, prevOut = -1;
  for (float a : angles) {
    const glm::vec2 out = Exit(r, c, a);
    // With radius 50 and the edge 30 away, both points sit at 30 and the ring has no area there.
    const float reach = std::min(radius, glm::distance(out, c));
    const int in = m.Add(c + glm::vec2(std::cos(a), std::sin(a)) * reach), o = m.Add(out);
    // The first angle has no neighbour yet. The list holds both 0 and a full turn, so the last
    // pair closes the ring.
    if (prevIn >= 0) {
      m.Triangle(prevIn, prevOut, o);
      m.Triangle(prevIn, o, in);
    }
    prevIn = in;
    prevOut = o;
  }
  list.AddTriangles(TextureOf(sprite.get(), rt), std::move(m.vertices), std::move(m.indices));
}

}  // namespace rw
