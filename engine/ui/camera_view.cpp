/*
 * Gives the draw list the first usable camera and the screen box to show it in.
 */
#include "engine/ui/camera_view.h"

#include <glm/common.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"

namespace rw {

RW_REGISTER_COMPONENT(CameraView);

void CameraView::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("cameras", cameras);
}

void CameraView::Draw(UiDrawList& list) {
  for (const Ref<Camera>& camera : cameras) {
    const Camera* c = camera.Get();
    if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    const auto corners = rectTransform().screenCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    // The box encloses all the corners, so a turned rectangle grows: (10,0), (20,10), (10,20),
    // (0,10) give origin (0,0) and size 20 by 20.
    for (const auto& p : corners) lo = glm::min(lo, p), hi = glm::max(hi, p);
    list.AddCameraView(*c, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    return;
  }
}

}  // namespace rw
