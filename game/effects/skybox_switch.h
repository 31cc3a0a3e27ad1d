#pragma once
#include "engine/core/component.h"

namespace rw {

class Camera;
class Toggle;

// A toggle that shows the main camera's sky picture (on) or its solid colour (off).
class skyboxSwitch : public Behaviour {
 public:
  Ref<Toggle> toggleButton;
  Ref<Camera> mainCam;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Awake() override;
  void skyboxOrSolid();
};

}  // namespace rw
