#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Animator;

// The exit: swings open when the hero walks into its trigger.
class Door : public Behaviour {
 public:
  Ref<Animator> anim;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace rw
