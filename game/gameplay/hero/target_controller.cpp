/*
 * Drives the hero from waiting to a win or a death. Start copies the waypoints and subscribes to
 * the door event; StartMove launches a routine that steps toward the waypoints frame by frame,
 * while Update casts downward and switches between the jump and landing states. The animator calls
 * back through OnJumpEnter, OnLandEnter and OnLandExit, which change runSpeed, the value the
 * walking routine reads. Unless the hero dies, the routine leads to Finish, directly or through an
 * event while the door is closed. Kill reports the loss after a delay.
 */
#include "game/gameplay/hero/target_controller.h"

#include <glm/common.hpp>

#include "engine/anim/animator.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/event_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_utils.h"

namespace rw {

RW_ENUM_NAMES(EnemyState, "Tied", "Running", "Finished", "Landing", "Jump", "Dead");
RW_REGISTER_COMPONENT(TargetController);

namespace {
constexpr float kDeadZone = 0.15f;      // |dx| within this: no horizontal walking
constexpr float kReachRadius = 0.1f;    // a waypoint is reached when this circle touches the hero
constexpr float kSteer = 0.2f;          // share of the way to the wanted velocity per frame
constexpr float kLandingRadius = 0.3f;
constexpr float kLandingDistance = 10;
}  // namespace

void TargetController::Fields(FieldVisitor& v) {
  v("enemyState", enemyState);
  v("runSpeed", runSpeed);
  v("groundLayer", groundLayer);
  v("posArray", posArray);
  v("dialog", dialog);
  v("dialogSpriteArray", dialogSpriteArray);
  v("IsDoorClose", IsDoorClose);
  v("alive", alive);
  v("isGrounded", isGrounded);
  v("touchSpring", touchSpring);
  v("isDoorOpen", isDoorOpen);
  v("isKill", isKill);
  v("onElevate", onElevate);
  v("startMove", startMove);
  v("curMoveDir", curMoveDir);
}

void TargetController::Methods(MethodTable& m) {
  m("StartMove", [this] { StartMove(); });
  m("Kill", [this] { Kill(); });
}

void TargetController::Awake() {
  if (SpriteRenderer* bubble = dialog.Get()) {
    if (!dialogSpriteArray.empty())
      bubble->sprite = dialogSpriteArray[Random::Range(0, static_cast<int>(dialogSpriteArray.size()))];
    bubble->gameObject().SetActive(true);
    // The world rotation is reset so that the bubble stands upright even if the hero is placed
    // turned.
    bubble->transform().SetRotation(glm::quat(1, 0, 0, 0));
  }
  anim = GetComponentInChildren<Animator>(true);
  myRB = GetComponent<Rigidbody2D>();
  // Jumping and landing overwrite runSpeed, so the authored value is kept here for OnLandExit to
  // restore.
  speedBackUp = runSpeed;
}

void TargetController::Start() {
  // Positions are copied, so moving the waypoint objects after this does not change the route.
  path.clear();
  if (Transform* points = posArray.Get())
    for (Transform* p : points->children()) path.push_back(p->position());
  EventManager& bus = EventManager::Instance();
  const EventCallback open = Callback("SetIsOpenDoor", &TargetController::SetIsOpenDoor);
  // The handler is taken off the bus before it is added, so that a repeated Start does not leave
  // it there twice.
  bus.Unregister(EventConfig::TARGET_SETISOPENDOOR, open);
  bus.Register(EventConfig::TARGET_SETISOPENDOOR, open);
  StartRoutine(Terrified());
}

// The callback holds a Ref and looks the hero up on each call, so an event that arrives after the
// hero is gone does nothing.
EventCallback TargetController::Callback(const char* operation,
                                         void (TargetController::*method)(const std::vector<EventValue>&)) {
  Ref<TargetController> self = this;
  return {this, operation, [self, method](const std::vector<EventValue>& args) {
            if (TargetController* hero = self.Get()) (hero->*method)(args);
          }};
}

// Sets the flag again each frame until the animator reads it back as true; without an animator it
// ends at once.
Routine TargetController::Terrified() {
  while (anim && !anim->GetBool("Terrified")) {
    anim->SetBool("Terrified", true);
    co_await NextFrame();
  }
}

void TargetController::StartMove() { StartRoutine(MoveToTarget()); }

Routine TargetController::MoveToTarget() {
  SetDialogActive(false);
  startMove = true;
  transform().SetParent(nullptr, true);
  SetBool("Terrified", false);
  SetBool("Move", true);
  if (Rigidbody2D* rb = myRB.Get()) rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  const uint64_t heroMask = LayerMask::GetMask(world(), {"Player"});
  // Waypoints are taken in order. While the state is Dead the inner loop does not run, so the
  // remaining ones are passed without waiting.
  for (const glm::vec3 waypoint : path) {
    while (enemyState != EnemyState::Dead &&
           !Physics2D::OverlapCircle(world(), glm::vec2(waypoint), kReachRadius, heroMask)) {
      StepToward(waypoint);
      co_await NextFrame();
    }
  }
  // isKill is tested as well because the landing code can replace the Dead state, while isKill
  // stays true.
  if (enemyState == EnemyState::Dead || isKill) co_return;
  // With IsDoorClose false the hero finishes at once. With it true, isDoorOpen decides: true
  // finishes now, false leaves the hero standing until TARGET_FINISH is raised.
  if (!IsDoorClose || isDoorOpen) {
    Finish();
    co_return;
  }
  EventManager::Instance().Register(EventConfig::TARGET_FINISH, Callback("Finish", &TargetController::Finish));
  if (Rigidbody2D* rb = myRB.Get()) rb->SetVelocity({0, 0});
  SetBool("Move", false);
}

// Turns and steers the hero for one frame; returns false when it did not walk. With the hero at x
// = 2, a waypoint at 5 gives direction 1 and yaw 0, one at -1 gives direction -1 and yaw 180, and
// one at 2.1 lies in the dead zone and gives no direction, which keeps the hero from flipping back
// and forth.
bool TargetController::StepToward(const glm::vec3& waypoint) {
  const float x = transform().position().x;
  glm::vec2 dir{0};
  float yaw = 0;
  if (waypoint.x < x - kDeadZone) {
    dir = {-1, 0};
    yaw = 180;
  } else if (waypoint.x > x + kDeadZone) {
    dir = {1, 0};
  }
  curMoveDir = dir;
  transform().SetEulerAngles({0, yaw, 0});
  Rigidbody2D* rb = myRB.Get();
  if (!rb) return false;
  // The hero is held still and kinematic so that gravity does not pull it while the flag is set.
  // Chest sets the same flag when it opens.
  if (onElevate) {
    rb->SetVelocity({0, 0});
    SetBool("Move", false);
    if (!rb->isKinematic()) rb->SetIsKinematic(true);
    return false;
  }
  // The current vertical speed is part of the wanted velocity, so the blend changes only x and
  // leaves falling alone. From rest at runSpeed 10, x goes 2, 3.6, 4.88 over three frames.
  const glm::vec2 wanted = dir * runSpeed + glm::vec2(0, rb->velocity().y);
  rb->SetVelocity(glm::mix(rb->velocity(), wanted, kSteer));
  SetBool("Move", true);
  if (rb->isKinematic()) rb->SetIsKinematic(false);
  return true;
}

void TargetController::Update() {
  if (startMove && !touchSpring) LandingCheck();
}

void TargetController::LandingCheck() {
  const RaycastHit2D hit = Physics2D::CircleCast(world(), glm::vec2(transform().position()), kLandingRadius, {0, -1},
                                                 kLandingDistance, groundLayer);
  const float d = hit.distance;
  if (hit && d > 0.5f && d < 1.5f) {
    if (isKill)
      if (Rigidbody2D* rb = myRB.Get())
        rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    if (enemyState != EnemyState::Landing) {
      SetTrigger("Land");
      enemyState = EnemyState::Landing;
    }
    return;
  }
  if (hit && d <= 1.5f) return;
  if (enemyState != EnemyState::Jump) {
    SetTrigger("Jump");
    enemyState = EnemyState::Jump;
  }
}

void TargetController::OnCollisionEnter2D(const Collision2D& collision) {
  if (!touchSpring) return;
  Collider2D* other = collision.collider.Get();
  if (!other || !other->gameObject().CompareTag("Floor")) return;
  // Stopping the body ends the spring's flight, and clearing touchSpring below lets Update check
  // for landing again.
  if (Rigidbody2D* rb = myRB.Get()) rb->SetVelocity({0, 0});
  touchSpring = false;
}

void TargetController::OnJumpEnter() {
  // In an ordinary jump the hero moves at a third of its speed, 10 becoming about 3.3; after a
  // spring it keeps its full speed.
  if (!touchSpring) runSpeed = speedBackUp / 3;
}

void TargetController::OnLandEnter() {
  SetBool("Move", false);
  // The walking routine keeps running during the landing, so a zero speed is what brakes the hero.
  // OnLandExit must follow, or it stays at zero.
  runSpeed = 0;
}

void TargetController::OnLandExit() {
  SetBool("Move", true);
  isGrounded = true;
  enemyState = EnemyState::Running;
  runSpeed = speedBackUp;
}

// Stores the flag for MoveToTarget to read after the last waypoint. A missing or non-boolean first
// argument leaves the old value in place.
void TargetController::SetIsOpenDoor(const std::vector<EventValue>& args) {
  const bool* open = args.empty() ? nullptr : std::get_if<bool>(&args[0]);
  if (!open) {
    Log::Warning("Player: {} needs a boolean argument", EventConfig::TARGET_SETISOPENDOOR);
    return;
  }
  isDoorOpen = *open;
}

void TargetController::Finish(const std::vector<EventValue>&) { Finish(); }

void TargetController::Finish() {
  enemyState = EnemyState::Finished;
  if (Rigidbody2D* rb = myRB.Get()) {
    rb->SetIsKinematic(true);
    rb->SetVelocity({0, 0});
  }
  SetBool("Move", false);
  SetBool("Idle", true);
  if (world().Find("Door"))
    StartRoutine(WalkIntoDoor());
  else
    SetBool("Finished", true);
  // The win is reported right away and does not wait for the walk into the door. The argument
  // tells the side: x = -3 gives false, x = 0 or more gives true.
  ReportWin(transform().position().x >= 0);
}

Routine TargetController::WalkIntoDoor() {
  co_await WaitForSeconds(0.5);
  transform().SetEulerAngles({0, -90, 0});
  DOLocalMoveZ(transform(), 2, 1.5f);
  SetTrigger("Walk");
}

void TargetController::Kill() {
  // A second call returns here, so the death trigger and the delayed loss are started once.
  if (enemyState == EnemyState::Dead || isKill) return;
  enemyState = EnemyState::Dead;
  isKill = true;
  alive = false;
  SetTrigger("Die");
  // Only x and rotation are frozen; y stays free, so a hero killed in the air can still fall.
  if (Rigidbody2D* rb = myRB.Get())
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  LevelUtils::SetLayerRecursively(gameObject(), LayerMask::NameToLayer(world(), "Dead"), "Dead");
  // Real time, and not tied to the hero: the loss stands even if the body is gone by then.
  World& w = world();
  // The tween changes no value and serves as a timer whose completion reports the loss.
  w.system<TweenManager>()
      .To<float>([] { return 0.f; }, [](const float&) {}, 1.f, kLostDelay)
      .SetUpdate(true)
      .OnComplete([&w] { ReportLost(w); });
}

// This jump goes straight up and ignores the target; the horizontal speed is dropped.
void TargetController::Jump(bool, GameObject*, float jumperForce) {
  if (Rigidbody2D* rb = myRB.Get()) rb->SetVelocity({0, jumperForce});
}

Transform* TargetController::GetBodyNode() { return transform().Find(kNeckPath); }

void TargetController::SetDialogActive(bool isActive) {
  if (SpriteRenderer* bubble = dialog.Get()) bubble->gameObject().SetActive(isActive);
}

// Until this runs, SetBool and SetTrigger keep using the animator found earlier, so call it after
// a change of model.
void TargetController::AvatarChange() { anim = GetComponentInChildren<Animator>(true); }

void TargetController::OnDestroy() {
  EventManager::Instance().Clear();
  StopAllRoutines();
}

void TargetController::SetBool(const char* name, bool value) {
  if (Animator* a = anim.Get()) a->SetBool(name, value);
}

void TargetController::SetTrigger(const char* name) {
  if (Animator* a = anim.Get()) a->SetTrigger(name);
}

void TargetController::ReportWin(bool direction) {
  Log::Debug("Player finished: Win({})", direction);
  if (GameManager* game = GameManager::Instance.Get()) game->Win(direction);
}

TargetController* TargetController::OfAnimator(Animator& animator) {
  Transform* parent = animator.transform().parent();
  return parent ? parent->gameObject().GetComponent<TargetController>() : nullptr;
}

void TargetController::ReportLost(World&) {
  Log::Debug("Player died: Lost()");
  if (GameManager* game = GameManager::Instance.Get()) game->Lost();
}

}  // namespace rw
