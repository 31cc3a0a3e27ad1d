/*
 * Turns pointer input into rope cuts in two ways. Update follows the button: a press shows the
 * cutter body and, with tap to cut on, cuts at once under the finger, and a release hides the
 * body. While isCutting is set, FixedUpdate sweeps from lastMousePoint to the pointer. Both ways
 * clear sweepHit_ and pass their hits to HandleHit, which calls the rope's Cut.
 */
#include "game/gameplay/rope/cutter_controller.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/core/game_manager.h"
#include "game/gameplay/hero/target_controller.h"
#include "game/gameplay/rope/rope.h"
#include "game/ui/level/setting_panel.h"

namespace rw {

RW_REGISTER_COMPONENT(CutterController);

void CutterController::Fields(FieldVisitor& v) {
  v("cutterRB", cutterRB);
  v("isCutting", isCutting);
  v("lastMousePoint", lastMousePoint);
}

glm::vec3 CutterController::PointerWorldPoint() {
  if (!mainCamera) mainCamera = Camera::main(world());
  const glm::vec2 screen = Input::Of(world()).mousePosition();
  if (!mainCamera) return glm::vec3(screen, 0);
  return mainCamera->ScreenToWorldPoint(glm::vec3(screen, 10));
}

void CutterController::Update() {
  Rigidbody2D* rb = cutterRB.Get();
  const Input& input = Input::Of(world());
  if (input.GetMouseButtonDown()) {
    isCutting = true;
    // A tap on a button over a rope is the button's.
    if (SettingPanel::TapToCutOn() && !world().system<EventSystem>().pointerOverWidget())
      CutUnderFinger(glm::vec2(PointerWorldPoint()));
    if (rb && !rb->gameObject().activeSelf()) {
      const glm::vec3 p = PointerWorldPoint();
      // Placed before it is switched on, so the cutter appears at the finger and not where the
      // last swipe ended; its own z is kept.
      rb->transform().SetPosition(glm::vec3(p.x, p.y, rb->transform().position().z));
      rb->gameObject().SetActive(true);
      // Restarts the sweep at the press; otherwise the first physics step would cut along a line
      // from the end of the previous swipe.
      lastMousePoint = rb->transform().position();
    }
  }
  if (input.GetMouseButtonUp()) {
    isCutting = false;
    if (rb && rb->gameObject().activeSelf()) rb->gameObject().SetActive(false);
  }
}

void CutterController::FixedUpdate() {
  if (!isCutting) return;
  const glm::vec3 p = PointerWorldPoint();
  if (Rigidbody2D* rb = cutterRB.Get()) rb->MovePosition(glm::vec2(p));
  const glm::vec2 from(lastMousePoint), delta = glm::vec2(p) - from;
  const uint64_t mask = LayerMask::GetMask(world(), {"Rope"});
  raycastHits = Physics2D::CircleCastAll(world(), from, kRadius, delta, glm::length(delta), mask);
  sweepHit_ = false;  // the guide and the hero are seen to once a sweep, on the first rope hit
  for (const RaycastHit2D& hit : raycastHits) HandleHit(hit);
  lastMousePoint = p;
}

void CutterController::CutUnderFinger(glm::vec2 at) {
  const uint64_t mask = LayerMask::GetMask(world(), {"Rope"});
  // With no direction and no length the cast becomes a test of one resting circle.
  const auto hits = Physics2D::CircleCastAll(world(), at, kTapRadius, {0, 0}, 0, mask);
  const RaycastHit2D* nearest = nullptr;
  float best = INFINITY;
  for (const RaycastHit2D& hit : hits) {
    const Transform* link = hit.transform.Get();
    // A link that is gone measures INFINITY, which is never below best, so it cannot be picked. Of
    // links at 0.05 and 0.12 the first wins, and on a tie the one found earlier stays.
    const float d = link ? glm::distance(glm::vec2(link->position()), at) : INFINITY;
    if (d < best) best = d, nearest = &hit;
  }
  sweepHit_ = false;
  if (nearest) HandleHit(*nearest);
}

void CutterController::HandleHit(const RaycastHit2D& hit) {
  Transform* link = hit.transform.Get();
  Rope* rope = link ? link->GetComponentInParent<Rope>() : nullptr;
  if (!rope) return;
  // One sweep can touch several links of the same rope. Each is passed on, and Cut resets the
  // rope's age on the first and checks it again on the next.
  rope->Cut(link, transform().position());
  if (sweepHit_) return;
  sweepHit_ = true;
  HideGuide();
  // The hero stays the one found while it is in play; the scene is searched again only after.
  if (!hero_ || !hero_->gameObject().activeInHierarchy() || hero_->gameObject().IsDestroying())
    hero_ = world().FindObjectOfType<TargetController>();
  if (TargetController* hero = hero_.Get()) hero->SetDialogActive(false);
}

}  // namespace rw

namespace rw {

void CutterController::HideGuide() {
  // Without a GameManager instance this does nothing and the cut goes on.
  if (GameManager* game = GameManager::Instance.Get()) game->HideGuidePanel();
}

}  // namespace rw
