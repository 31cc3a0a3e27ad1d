#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/gameplay/hero/enemy_state.h"

namespace rw {

class AudioClip;
class Rigidbody2D;

// A stone's sounds: a thud once per landing and a rumble while it rolls on the ground.
class StoneSoundController : public Behaviour {
 public:
  static constexpr float kProbeLength = 10;
  static constexpr float kRollingSpeed = 60;  // degrees per second

  bool canRoll = false;
  Ref<Rigidbody2D> rb2D;
  float distance = 1.2f;  // probe radius and how near the ground counts as landed
  std::shared_ptr<AudioClip> landingSound;
  std::shared_ptr<AudioClip> rollingSound;
  EnemyState state = EnemyState::Jump;
  bool isRolling = false;
  Ref<GameObject> soundInstance;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckLanding();
  void UpdateRollingSound();
};

}  // namespace rw
