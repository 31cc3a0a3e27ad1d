#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

// An arrow battery that fires once when something killable stands in its line.
class HiddenWeapon : public Behaviour {
 public:
  static constexpr float kRayLength = 100;

  glm::vec2 direction{1, 0};  // not normalised: its length scales the shot
  Ref<Transform> rayPoint;
  float shootForce = 20;
  std::vector<Ref<GameObject>> arrowList;
  bool isActive = false;
  bool active = true;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  // Hides the arrows once one has hit (when isActive says so).
  void SetArrowActive();
};

}  // namespace rw
