#pragma once
#include "game/gameplay/creatures/creature.h"

namespace rw {

class AttackAnimatorEvent;

// A simpler creature, with no state machine: its reactions are wired in (chase, eat, kill what it
// touches, die).
class NPCAttack : public Creature {
 public:
  bool disableCollisionOnDeath = true;
  Ref<AttackAnimatorEvent> attackEventListener;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Kill() override;
  bool CheckLanding() const;

 private:
  bool Match(const RaycastHit2D& hit) const;
  // Eats food or kills prey; a trigger also ties the kill to the attack clip's strike.
  void React(GameObject& other, bool throughTrigger);
};

}  // namespace rw
