/*
 * Projects the pointer onto the line from start to end and puts the slider at the result, clamped
 * to the track. Pressing sets isDrag, dragging goes through DragTo, and releasing clears isDrag
 * and, for a one-way slider, either latches isOpen or tweens back to start.
 */
#include "game/gameplay/pickups/gem_switch.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "game/gameplay/traps/trigger_trap.h"

namespace rw {

RW_ENUM_NAMES(GemSwitch::GemSwitchType, "OneWay", "TwoWay");
RW_REGISTER_COMPONENT(GemSwitch);

void GemSwitch::Fields(FieldVisitor& v) {
  v("start", start);
  v("end", end);
  v("switchType", switchType);
  v("triggerTrap", triggerTrap);
}

void GemSwitch::Awake() {
  // Cached at wake, so the track keeps this length and angle; with an end unset it stays zero and
  // DragTo moves nothing.
  if (start && end) direction = end->position() - start->position();
}

void GemSwitch::OnMouseDown() {
  if (switchType == GemSwitchType::TwoWay || !isOpen) isDrag = true;
}

void GemSwitch::OnMouseDrag() {
  if (!isDrag) return;
  Camera* camera = Camera::main(world());
  if (!camera) return;
  const glm::vec2 screen = Input::Of(world()).mousePosition();
  glm::vec3 p = camera->ScreenToWorldPoint({screen, -camera->transform().position().z});
  p.z = 0;
  DragTo(p);
}

void GemSwitch::DragTo(glm::vec3 p) {
  if (!start || !end) return;
  const glm::vec3 from = start->position();
  const float length = glm::length(direction);
  if (length <= 0) return;
  const glm::vec3 axis = direction / length;
  // Signed distance along the track: with start at the origin, axis (1, 0, 0) and p = (3, 2, 0) it
  // is 3, and the sideways 2 is dropped.
  const float along = glm::dot(p - from, axis);
  if (along < 0)
    transform().SetPosition(from);
  else if (along >= length)
    transform().SetPosition(end->position());
  else
    transform().SetPosition(from + axis * along);
}

void GemSwitch::OnMouseUp() {
  isDrag = false;
  if (switchType == GemSwitchType::TwoWay || isOpen || !start || !end) return;
  if (glm::distance(transform().position(), end->position()) < kOpenDistance)
    isOpen = true;
  else
    DOMove(transform(), start->position(), kReturnSeconds);
}

}  // namespace rw
