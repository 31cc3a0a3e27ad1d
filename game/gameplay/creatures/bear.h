#pragma once
#include "game/gameplay/creatures/creature.h"

namespace rw {

class AttackAnimatorEvent;

// Runs at the first food or victim it sees; a victim dies at the strike of the attack clip.
class Bear : public Creature {
 public:
  static constexpr float kLandedBelow = 0.6f;  // a ray that finds no ground (0) counts as landed
  static constexpr float kStopShort = 1;       // stops this far from the target body

  bool disableCollisionOnDeath = true;
  Ref<AttackAnimatorEvent> test;  // the relay of the attack clip's strike

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Kill() override;
  bool CanKill(const Collider2D& collider) const;
  bool CheckLanding() const;

 private:
  bool Match(const RaycastHit2D& hit) const;
  void DisableCollision();
};

}  // namespace rw
