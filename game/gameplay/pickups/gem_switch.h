#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class TriggerTrap;

// A slider the player drags along the track from `start` to `end`. A one-way slider opens for
// good when dropped near `end`; a two-way one stays wherever it is dropped.
class GemSwitch : public Behaviour {
 public:
  enum class GemSwitchType { OneWay = 0, TwoWay = 1 };
  static constexpr float kOpenDistance = 0.1f;
  static constexpr float kReturnSeconds = 0.3f;

  Ref<Transform> start;
  Ref<Transform> end;
  GemSwitchType switchType = GemSwitchType::OneWay;
  Ref<TriggerTrap> triggerTrap;  // authored in some levels, never read
  bool isDrag = false;
  bool isOpen = false;
  glm::vec3 direction{0};

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // The drag step for a pointer at `p` (world, z = 0); public so that tests can place it exactly.
  void DragTo(glm::vec3 p);
};

}  // namespace rw
