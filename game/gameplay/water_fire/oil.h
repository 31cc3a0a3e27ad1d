#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Spilt oil: a fire that reaches it flares up and the level is lost half a second later.
class Oil : public Behaviour, public IKillInterface {
 public:
  static constexpr float kLoseDelay = 0.5f;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  // A sand bag smothers it.
  void Kill() override;

 private:
  void Meet(GameObject& other);
  Routine LoseLater();
};

}  // namespace rw
