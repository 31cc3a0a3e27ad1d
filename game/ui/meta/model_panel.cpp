/*
 * Poses one shared hero model for the screens that show it. Each ShowIn method picks a camera and
 * then sets what its screen needs of position, yaw, skin and visibility, while the animation calls
 * run in routines a frame later. While the panel is enabled it also follows ChangeSkinEvent, so
 * the model changes along with the chosen skin.
 */
#include "game/ui/meta/model_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/gameplay/hero/avatar_controller.h"
#include "game/meta/skin_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(ModelPanel);

void ModelPanel::Fields(FieldVisitor& v) {
  v("playerModel", playerModel);
  v("unlockCamera", unlockCamera);
  v("otherCamera", otherCamera);
  v("view", view);
  v("skinPanelPosition", skinPanelPosition);
  v("unlockPanelPosition", unlockPanelPosition);
}

void ModelPanel::OnEnable() {
  Ref<ModelPanel> self(this);
  changeSkinId_ = SkinManager::Instance().ChangeSkinEvent.Subscribe([self](SkinData& skin) {
    if (self) self->ChangeModel(skin);
  });
}

// Skin changes made while the panel is disabled do not reach the model; ShowInGameOver fetches the
// worn skin itself.
void ModelPanel::OnDisable() {
  SkinManager::Instance().ChangeSkinEvent.Unsubscribe(changeSkinId_);
  changeSkinId_ = 0;
}

// Adds the controller to a model that lacks one, so the result is null only without a model. It is
// looked up afresh on each call, which lets the routines cope with a model that went away while
// they waited.
AvatarController* ModelPanel::Avatar() {
  GameObject* model = playerModel.Get();
  if (!model) return nullptr;
  auto* avatar = model->GetComponent<AvatarController>();
  return avatar ? avatar : &model->AddComponent<AvatarController>();
}

void ModelPanel::ShowUnlockCamera(bool active) {
  if (unlockCamera) unlockCamera->SetActive(active);
  if (otherCamera) otherCamera->SetActive(!active);
}

void ModelPanel::Turn(float yaw) {
  // Our rigs have no front view: turned to the viewer (90) they keep their upright side view
  // rather than their edge-on away pose.
  if (yaw == kFacingViewer) yaw = 0;
  if (playerModel) playerModel->transform().SetEulerAngles({0, yaw, 0});
}

void ModelPanel::PlaceView(glm::vec2 at) {
  if (view) view->SetAnchoredPosition(at);
}

void ModelPanel::ShowInSkinPanel() {
  Avatar();
  ShowUnlockCamera(false);
  PlaceView(skinPanelPosition);
  Turn(kFacingViewer);
  SetModelVisible(true);
  StartRoutine(Special(false));
}

void ModelPanel::ShowInUnlockPanel(SkinData& skinData) {
  Avatar();
  ShowUnlockCamera(true);
  PlaceView(unlockPanelPosition);
  Turn(kFacingViewer);
  // Puts the offered skin on the model, which need not be the one the player wears.
  ChangeModel(skinData);
  SetModelVisible(false);  // a silhouette until the video unlocks it
  StartRoutine(Special(true));
}

void ModelPanel::ShowInGameOver(int dir) {
  Avatar();
  ShowUnlockCamera(false);
  // Right (+1) gives yaw 0 and left (-1) gives 180. Turn maps 90 to 0 as well, so when MovePlayer
  // later faces the viewer, only a hero heading left visibly turns.
  Turn(kFacingViewer - static_cast<float>(dir) * 90.f);
  if (SkinData* worn = SkinManager::Instance().GetCurrentSkinData()) ChangeModel(*worn);
  SetModelVisible(true);
  StartRoutine(Special(false));
  StartRoutine(MovePlayer(true));
}

void ModelPanel::ShowInGuide() {
  // Called for its side effect: a missing controller is added a frame before MovePlayer uses it.
  Avatar();
  ShowUnlockCamera(false);
  StartRoutine(MovePlayer(false));
}

void ModelPanel::CloseInSkinPanel() {
  // Asks for the component directly, so closing the shop does not add a controller just to wave.
  if (auto* avatar = playerModel ? playerModel->GetComponent<AvatarController>() : nullptr) avatar->PlayerWaving();
}

void ModelPanel::ChangeModel(SkinData& data) {
  if (AvatarController* avatar = Avatar()) avatar->AvatarChange(data);
}

void ModelPanel::SetModelVisible(bool value) {
  if (AvatarController* avatar = Avatar()) avatar->SetVisible(value);
}

Routine ModelPanel::Special(bool value) {
  co_await NextFrame();
  if (AvatarController* avatar = Avatar()) avatar->PlayerSpecial(value);
}

// Starts the run on the next frame. After a win the hero runs for a second, then turns to the
// viewer and waves; in the guide it keeps running.
Routine ModelPanel::MovePlayer(bool gameWin) {
  co_await NextFrame();
  if (AvatarController* avatar = Avatar()) avatar->PlayerMove();
  if (!gameWin) co_return;
  co_await WaitForSeconds(1);
  Turn(kFacingViewer);
  if (AvatarController* avatar = Avatar()) avatar->PlayerWaving();
}

}  // namespace rw
