#include "game/effects/camera_size.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace rw {

RW_REGISTER_COMPONENT(CameraSize);

void CameraSize::Fields(FieldVisitor& v) {
  v("width", width);
  v("height", height);
  v("rate1", rate1);
  v("rate2", rate2);
}

void CameraSize::Start() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Black();
  // Our cameras draw orthographically only; a perspective one would have no view to fit.
  if (camera->orthographic) camera->orthographicSize = camera->orthographicSize * kReferenceRatio / camera->aspect();
}

}  // namespace rw
