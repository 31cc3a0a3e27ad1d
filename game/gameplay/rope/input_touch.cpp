#include "game/gameplay/rope/input_touch.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace rw {

RW_REGISTER_COMPONENT(InputTouch);

void InputTouch::Update() {
  const Camera* camera = Camera::main(world());
  if (!camera) return;
  // Our screens count y downward; the tap box is defined with y up.
  const float height = static_cast<float>(camera->pixelHeight());
  const glm::vec3 s = camera->WorldToScreenPoint(transform().position());
  screen_ = {s.x, height - s.y};
  const Input& input = Input::Of(world());
  if (!input.GetMouseButtonDown()) return;
  const glm::vec2 tap = input.mousePosition();
  if (Hits(screen_, {tap.x, height - tap.y})) gameObject().SetActive(false);
}

}  // namespace rw
