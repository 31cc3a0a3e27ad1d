#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class Collider2D;
class HiddenWeapon;
class Rigidbody2D;

// An arrow or knife in flight: kills the first thing it hits and sticks into its body.
class FlyWeapon : public Behaviour {
 public:
  static constexpr float kFreezeDelay = 1;

  bool deactivateOnGround = false;
  bool disableCollisionOnGround = false;
  bool destroyOnGround = false;
  bool destroyOnGameobject = false;
  Ref<Rigidbody2D> m_rb;
  Ref<Collider2D> m_collider;
  Ref<HiddenWeapon> thisHiddenWeapon;  // the launcher, when there is one
  bool used = false;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // The node a weapon sticks to: a SpineBody's node, else what ISpineInterface offers, else none.
  static Transform* BodyNodeOf(GameObject& victim);

 private:
  void StopFlying();
  void StickInto(GameObject& victim);
  Routine Attach(Ref<GameObject> victim);
};

}  // namespace rw
