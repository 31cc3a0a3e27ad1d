#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class AvatarController;
class RectTransform;
class SkinData;

// The live hero beside the skin shop, in the unlock offer and on the win screen: a hero model
// off in the world, drawn into `view` by one of two cameras.
class ModelPanel : public Behaviour {
 public:
  Ref<GameObject> playerModel;
  Ref<GameObject> unlockCamera, otherCamera;
  // Layout of the shared view: where it stands beside the shop and in the offer.
  Ref<RectTransform> view;
  glm::vec2 skinPanelPosition{0, 0}, unlockPanelPosition{0, 0};

  static constexpr float kFacingViewer = 90;  // yaw, degrees

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowInSkinPanel();
  void ShowInUnlockPanel(SkinData& skinData);
  // dir +1 faces right, -1 left.
  void ShowInGameOver(int dir);
  void ShowInGuide();
  void CloseInSkinPanel();
  void ChangeModel(SkinData& data);
  void SetModelVisible(bool value);
  Routine Special(bool value);
  Routine MovePlayer(bool gameWin);

 private:
  AvatarController* Avatar();
  void ShowUnlockCamera(bool active);
  void Turn(float yaw);
  void PlaceView(glm::vec2 at);

  EventId changeSkinId_ = 0;
};

}  // namespace rw
