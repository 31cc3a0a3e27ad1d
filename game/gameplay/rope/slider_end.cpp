/*
 * Ties a new rope from this object to a ring it enters, after a short delay. Each qualifying
 * trigger entry starts its own routine, which asks RopeManager for the rope and then hides the
 * hook's visual.
 */
#include "game/gameplay/rope/slider_end.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/gameplay/rope/rope.h"
#include "game/gameplay/rope/rope_end_obj.h"
#include "game/gameplay/rope/rope_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(SliderEnd);

void SliderEnd::Fields(FieldVisitor& v) {
  v("hookObjj", hookObjj);
  v("createNewRope", createNewRope);
  v("IsHookActive", IsHookActive);
}

void SliderEnd::Start() {
  if (GameObject* hook = hookObjj.Get()) hook->SetActive(IsHookActive);
}

void SliderEnd::OnTriggerEnter2D(Collider2D& other) {
  if (!createNewRope) return;
  if (auto* end = other.gameObject().GetComponent<RopeEndObj>()) StartRoutine(DelayCreateRope(end));
}

Routine SliderEnd::DelayCreateRope(Ref<RopeEndObj> end) {
  co_await WaitForSeconds(kDelay);
  RopeManager* manager = RopeManager::Instance.Get();
  // The ring or the manager can disappear during the wait, so both are checked after it.
  if (!end || !manager) co_return;
  manager->CreateRope(&transform(), end->GetRopeEnd(), Rope::kCutCatenary);
  if (GameObject* hook = hookObjj.Get(); hook && hook->activeSelf()) hook->SetActive(false);
}

}  // namespace rw
