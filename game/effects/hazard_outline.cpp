/*
 * Draws a frame and stripes around the combined collider bounds of each object with a Killer.
 * OutlineAll adds the component, Start creates the line objects as children, and LateUpdate moves
 * them to the current bounds. RemoveAll undoes both the lines and the component.
 */
#include "game/effects/hazard_outline.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "game/gameplay/traps/killer.h"

namespace rw {

RW_REGISTER_COMPONENT(HazardOutline);

namespace {
const Color kDark{0.05f, 0.05f, 0.05f, 1};
const Color kLight{1, 0.9f, 0, 1};
}  // namespace

void HazardOutline::OutlineAll(World& world) {
  // Objects that already have an outline are skipped, so calling this again adds no duplicates.
  for (Killer* killer : world.FindObjectsOfType<Killer>())
    if (!killer->GetComponent<HazardOutline>()) killer->gameObject().AddComponent<HazardOutline>();
}

void HazardOutline::RemoveAll(World& world) {
  for (HazardOutline* outline : world.FindObjectsOfType<HazardOutline>()) {
    // The lines live on child objects of their own, so destroying the component alone would leave
    // them on screen.
    for (auto& line : outline->frames_)
      if (line) world.Destroy(line->gameObject());
    for (auto& line : outline->stripes_)
      if (line) world.Destroy(line->gameObject());
    world.Destroy(*outline);
  }
}

LineRenderer& HazardOutline::MakeLine(float width, bool dark) {
  GameObject& child = world().CreateObject(dark ? "HazardOutlineDark" : "HazardOutlineLight", &transform());
  LineRenderer& line = child.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = width;
  line.startColor = line.endColor = dark ? kDark : kLight;
  line.sortingLayerName = "Effect";
  line.sortingOrder = dark ? 20 : 21;
  return line;
}

void HazardOutline::Start() {
  // The light line is half as wide and sorted above the dark one, leaving a dark edge of 0.035 on
  // each side.
  frames_ = {Ref<LineRenderer>(&MakeLine(0.14f, true)), Ref<LineRenderer>(&MakeLine(0.07f, false))};
  for (int i = 0; i < kStripes; ++i) stripes_.emplace_back(&MakeLine(0.06f, i % 2 == 0));
  // Places the new lines at once, before the first regular update.
  LateUpdate();
}

void HazardOutline::LateUpdate() {
  bool any = false;
  Bounds2D box;
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
    const Bounds2D b = c->bounds();
    // The first collider's bounds are taken as they are, so the initial value of box never enters
    // the union.
    box = any ? Bounds2D{glm::min(box.min, b.min), glm::max(box.max, b.max)} : b;
    any = true;
  }
  if (!any) return;
  const glm::vec3 a(box.min, 0), b(box.max.x, box.min.y, 0), c(box.max, 0), d(box.min.x, box.max.y, 0);
  for (auto& frame : frames_)
    if (frame) frame->SetPositions({a, b, c, d, a});
  // Diagonals across the box, evenly spaced: the pattern.
  for (int i = 0; i < kStripes; ++i) {
    if (!stripes_[i]) continue;
    // With three stripes f is 0.25, 0.5 and 0.75. The first runs from 0.05 along the bottom edge
    // to 0.45 along the top; the clamps matter only from five stripes up.
    const float f = (i + 1.f) / (kStripes + 1.f);
    stripes_[i]->SetPositions({glm::mix(a, b, std::max(f - 0.2f, 0.f)), glm::mix(d, c, std::min(f + 0.2f, 1.f))});
  }
}

}  // namespace rw
