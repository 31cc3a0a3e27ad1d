#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace rw {

class Animation;
class WaterTapButton;

// A tap whose water starts shortly after its button is hit, and then runs for good.
class WaterTap : public Behaviour {
 public:
  static constexpr float kStartDelay = 0.3f;

  Ref<WaterTapButton> tapButton;
  Ref<GameObject> waterPipe;  // where the water leaves
  Ref<GameObject> waterEffect;
  Ref<Animation> btnDownAnimation;
  glm::vec2 waterDirect{0, -1};
  float waterForce = 10;
  bool isTrigged = false;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Pressed();
  void StartWater();

  EventId pressId_ = 0;
  Ref<GameObject> sound_;
};

}  // namespace rw
