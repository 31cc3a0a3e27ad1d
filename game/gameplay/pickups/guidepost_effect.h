#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Animator;

// A signpost that starts waving a second after the level opens.
class GuidepostEffect : public Behaviour {
 public:
  static constexpr float kDelay = 1;
  Ref<Animator> anim;

  void Awake() override;
};

}  // namespace rw
