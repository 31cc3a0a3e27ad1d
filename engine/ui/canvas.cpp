/*
 * Scales a widget tree to the screen and places it from the root down. While enabled, the canvas
 * is listed with the event system, which calls UpdateLayout again before it routes the pointer.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/internal/ui_overlay.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

namespace rw {

RW_REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldVisitor& v) {
  v("referenceResolution", referenceResolution);
  v("matchWidthOrHeight", matchWidthOrHeight);
  v("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
  // rectTransform() dereferences the component unchecked, so one has to exist before the next
  // line.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  rectTransform().SetDrivenByCanvas(true);
  UpdateLayout();
}

void Canvas::OnEnable() {
  world().system<EventSystem>().AddCanvas(*this);
  // Called only so that the overlay system exists; the result is not needed.
  world().system<UiOverlay>();
}

void Canvas::OnDisable() {
  if (auto* events = world().findSystem<EventSystem>()) events->RemoveCanvas(*this);
}

RectTransform& Canvas::rectTransform() const { return *GetComponent<RectTransform>(); }

float Canvas::scaleFactor() const {
  const glm::vec2 screen = UiScreen::Of(world()).size();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // For a 1500x1334 screen and a 750x1334 reference the logs are 1 and 0, so a match of 0 gives 2,
  // 0.5 gives about 1.41 and 1 gives 1.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

// The grid arranges its children before the recursion reaches them. An inactive child is skipped
// with its whole subtree.
static void Place(Transform& t) {
  GameObject& go = t.gameObject();
  if (auto* rt = go.GetComponent<RectTransform>()) rt->Apply();
  if (auto* grid = go.GetComponent<GridLayoutGroup>(); grid && grid->isActiveAndEnabled()) grid->Arrange();
  for (Transform* child : t.children())
    if (child->gameObject().activeInHierarchy()) Place(*child);
}

void Canvas::UpdateLayout() {
  const glm::vec2 screen = UiScreen::Of(world()).size();
  const float scale = scaleFactor();
  RectTransform& root = rectTransform();
  root.SetPivot({0.5f, 0.5f});
  // The size is divided by the scale that is applied below, so the root covers the screen exactly:
  // 1500 pixels at scale 2 are 750 units.
  root.SetSizeDelta(screen / scale);
  // Canvas space is screen pixels with y up; the root sits at the screen's centre.
  transform().SetLocalPosition({screen * 0.5f, 0});
  transform().SetLocalScale({scale, scale, 1});
  transform().SetLocalRotation({1, 0, 0, 0});
  Place(transform());
}

}  // namespace rw
