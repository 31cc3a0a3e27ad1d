/*
 * Copies a toggle's state into the camera's clear flags when the toggle reports a change or
 * skyboxOrSolid is called by name.
 */
#include "game/effects/skybox_switch.h"

#include "engine/assets/field_codec.h"
#include "engine/render/camera.h"
#include "engine/ui/toggle.h"

namespace rw {

RW_REGISTER_COMPONENT(skyboxSwitch);

void skyboxSwitch::Fields(FieldVisitor& v) {
  v("toggleButton", toggleButton);
  v("mainCam", mainCam);
}

void skyboxSwitch::Methods(MethodTable& m) { m("skyboxOrSolid", [this] { skyboxOrSolid(); }); }

void skyboxSwitch::Awake() {
  // The callback tests this Ref first, so a change reported after the component is gone does
  // nothing.
  Ref<skyboxSwitch> self(this);
  if (toggleButton) toggleButton->onValueChanged.Subscribe([self](bool) { if (self) self->skyboxOrSolid(); });
}

void skyboxSwitch::skyboxOrSolid() {
  if (!mainCam || !toggleButton) return;
  mainCam->clearFlags = toggleButton->isOn() ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
}

}  // namespace rw
