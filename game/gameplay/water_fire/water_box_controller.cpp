/*
 * Swaps the water box's look to suit the id of the current skin. Awake applies the skin already
 * worn, and the subscription held between OnEnable and OnDisable applies later changes. Both go
 * through ChangeSkin, which also moves the rope links onto the shown look's body.
 */
#include "game/gameplay/water_fire/water_box_controller.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/meta/skin_info.h"
#include "game/meta/skin_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterBoxController);

void WaterBoxController::Fields(FieldVisitor& v) {
  v("waterBoxPairs", waterBoxPairs);
  v("ropeLinkTop", ropeLinkTop);
  v("ropeLinkBottom", ropeLinkBottom);
}

void WaterBoxController::Awake() {
  // In a bare scene (no catalogue yet) the authored look stays.
  if (SkinData* skin = SkinManager::Instance().GetCurrentSkinData()) ChangeSkin(*skin);
}

void WaterBoxController::OnEnable() {
  // The handler holds a Ref and checks it on each call, so a controller that is gone by then is
  // skipped.
  Ref<WaterBoxController> self = this;
  changeSkinId_ = SkinManager::Instance().ChangeSkinEvent.Subscribe([self](SkinData& data) {
    if (WaterBoxController* controller = self.Get()) controller->ChangeSkin(data);
  });
}

void WaterBoxController::OnDisable() {
  SkinManager::Instance().ChangeSkinEvent.Unsubscribe(changeSkinId_);
  changeSkinId_ = 0;
}

void WaterBoxController::ChangeSkin(SkinData& data) {
  if (!data.info) return;
  for (WaterBoxPair& pair : waterBoxPairs) {
    if (!pair.skinObj) continue;
    // A skin whose id matches no pair hides every look and leaves the links on their previous
    // body.
    const bool shown = pair.id == data.info->Id;
    pair.skinObj->SetActive(shown);
    if (!shown) continue;
    auto* body = pair.skinObj->GetComponent<Rigidbody2D>();
    for (const Ref<HingeJoint2D>& link : {ropeLinkTop, ropeLinkBottom})
      if (link) link->SetConnectedBody(body);
  }
}

}  // namespace rw
