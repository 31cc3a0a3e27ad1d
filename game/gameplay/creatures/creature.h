#pragma once
#include <glm/vec2.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "game/core/game_interfaces.h"

namespace rw {

class Animator;
class Rigidbody2D;

// What NPCController and NPCAttack share: two sight rays, the run at a target and the throw.
// Facing is the hero's: angles (0, 0, 0) face right, (0, 180, 0) face left.
class Creature : public Behaviour, public IKillInterface {
 public:
  enum class AttackType { ShortRange = 0, LongRange = 1, Magic = 2 };

  static constexpr float kSightLength = 20;   // world units along each side
  static constexpr float kReachX = 0.1f;      // a run stops this close to the target body
  static constexpr float kGroundProbe = 10;   // length of the downward landing probe
  static constexpr float kLandedBelow = 0.5f; // landed when the ground is nearer than this

  AttackType attackType = AttackType::ShortRange;
  float moveSpeed = 10;  // units per second of the attack run
  Ref<Transform> rayPoint;
  Ref<Transform> footPoint;
  std::vector<std::string> killTags;
  bool chaseFood = false;
  std::string LayerName;  // the creature's own layer, which its sight looks through
  Ref<GameObject> throwWeapon;
  std::string throwPrefab;  // template of the thrown projectile
  float weaponRefreshTime = 0;
  float shootForce = 30;     // launch speed of a throw (authored on NPCController only)
  float lastAttackTime = 0;  // game seconds of the last throw
  std::string AnimRun = "Run";
  std::string AnimAttack = "Attack";
  std::string AnimDeath = "Death";
  std::string AnimEat = "Eat";

  bool isAlive = true;
  bool onLand = true;
  bool isEatFood = false;
  bool seeTarget = false;
  glm::vec2 moveDir{1, 0};
  Ref<Rigidbody2D> targetRB;
  RaycastHit2D rayHit;
  Ref<IKillInterface> killTarget;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  bool CanKill(const std::string& colliderTag) const;
  // One attack step, started every physics step while a target is in sight.
  Routine Attack();
  void Throw();

  Animator* animator() const;
  Rigidbody2D* body() const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void Face(bool right);
  void Stop();
  // The object a hit belongs to: its body's object, else its collider's.
  static GameObject* HitObject(const RaycastHit2D& hit);
  // The food bit of sight: a hit on a collider tagged "Food" while chasing food.
  bool SeesFood(const RaycastHit2D& hit) const;
  // The killer bit of sight: the hit collider's object can be killed and its object's tag is hunted.
  bool SeesPrey(const RaycastHit2D& hit) const;
  // Every layer but the named ones (empty or unknown names are skipped).
  uint64_t SightMaskIgnoring(std::initializer_list<std::string_view> layers) const;
  // Kills the stored victim and looks again from the next frame.
  void KillTarget();
  // Stops for good: it may still fall, never walk or turn; `layDead` also lays it on "Dead".
  void Die(bool layDead);
  // Killed bodies stay as solid obstacles on the "Dead" layer, which sight ignores.
  void LayDead();

 protected:
  // Distance down to the ground under footPoint (0 when nothing or already touching).
  float GroundDistance(float radius) const;
  // Called when the hand weapon is back after a throw.
  virtual Routine AfterThrow();

 private:
  void RunAtTarget();
  Routine ThrowAtTarget();

  Ref<Animator> anim_;
  Ref<Rigidbody2D> rb_;
};

}  // namespace rw
