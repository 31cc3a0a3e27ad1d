#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace rw {

// A speech bubble that pops up a second after it appears, pulses twice and shrinks away.
class Dialog : public Behaviour {
 public:
  static constexpr glm::vec3 kRestPosition{0, 1.69f, 0};
  static constexpr glm::vec3 kShownPosition{0.08f, 2.74f, 0};

  Ref<Transform> m_Transform;
  Tween scaleTween;  // the pulse
  Sequence seq;      // the entrance

  void Awake() override;
  void Start() override;
};

}  // namespace rw
