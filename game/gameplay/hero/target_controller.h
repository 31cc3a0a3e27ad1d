#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/physics/layer_mask.h"
#include "game/core/event_manager.h"
#include "game/core/game_hooks.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/hero/enemy_state.h"

namespace rw {

class Animator;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;

// The hero: waits terrified, walks its waypoints when the level starts, finishes at the last
// one (at once, or once the closed door opens) and dies through Kill.
class TargetController : public Behaviour,
                         public IKillInterface,
                         public IJumpInterface,
                         public ISpineInterface,
                         public IMoveStarter {
 public:
  EnemyState enemyState = EnemyState::Tied;
  float runSpeed = 10;  // world units per second
  LayerMask groundLayer;
  Ref<Transform> posArray;  // its children, in order, are the waypoints
  Ref<SpriteRenderer> dialog;
  std::vector<std::shared_ptr<Sprite>> dialogSpriteArray;
  bool IsDoorClose = false;
  std::vector<glm::vec3> path;
  bool alive = true;
  bool isGrounded = false;
  bool touchSpring = false;
  bool isDoorOpen = false;
  bool isKill = false;
  bool onElevate = false;
  bool startMove = false;
  Ref<Animator> anim;
  Ref<Rigidbody2D> myRB;
  float speedBackUp = 0;
  glm::vec2 curMoveDir{0};

  static constexpr const char* kNeckPath =
      "Model/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck";
  static constexpr float kLostDelay = 0.7f;  // real seconds from death to the lost level

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnDestroy() override;

  void StartMove() override;
  void Kill() override;
  void Jump(bool toTarget, GameObject* target, float jumperForce) override;
  Transform* GetBodyNode() override;
  void SetDialogActive(bool isActive);
  void ChangeState(EnemyState state) { enemyState = state; }
  void AvatarChange();
  void OnJumpEnter();
  void OnJumpExit() {}
  void OnLandEnter();
  void OnLandExit();
  // The hero whose model carries `animator` (its parent), or null.
  static TargetController* OfAnimator(Animator& animator);
  glm::vec2 GetMoveDir() const { return curMoveDir; }
  void SetIsOpenDoor(const std::vector<EventValue>& args);
  void Finish(const std::vector<EventValue>& args);
  void Finish();

 private:
  Routine Terrified();
  Routine MoveToTarget();
  Routine WalkIntoDoor();
  bool StepToward(const glm::vec3& waypoint);
  void LandingCheck();
  EventCallback Callback(const char* operation, void (TargetController::*method)(const std::vector<EventValue>&));
  void SetBool(const char* name, bool value);
  void SetTrigger(const char* name);
  void ReportWin(bool direction);
  static void ReportLost(World& world);
};

}  // namespace rw
