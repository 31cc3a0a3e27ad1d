/*
 * Exposes the camera, the two sizes and the safe-area lists as fields; no code here acts on them.
 */
#include "game/effects/ui_camera_size.h"

#include "engine/assets/field_codec.h"
#include "engine/render/camera.h"

namespace rw {

RW_REGISTER_COMPONENT(UICameraSize);

void UICameraSize::Fields(FieldVisitor& v) {
  v("m_camera", m_camera);
  v("m_width", m_width);
  v("M_height", M_height);
  v("NSA_iPhoneX", NSA_iPhoneX);
  v("NSA_iPhoneXsMax", NSA_iPhoneXsMax);
}

}  // namespace rw
