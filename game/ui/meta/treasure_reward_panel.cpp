/*
 * Records a won piece as pending when the screen is enabled, then waits for the player's choice. A
 * watched video unlocks from the piece's collection before closing, while declining just closes.
 * Both ways end in OnDecline, which runs the caller's callback.
 */
#include "game/ui/meta/treasure_reward_panel.h"

#include "engine/assets/field_codec.h"
#include "engine/ui/button.h"
#include "game/meta/collection_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/level/video_btn.h"

namespace rw {

RW_REGISTER_COMPONENT(TreasureRewardPanel);

void TreasureRewardPanel::Fields(FieldVisitor& v) {
  v("videoBtn", videoBtn);
  v("noThankBtn", noThankBtn);
}

void TreasureRewardPanel::Awake() {
  Ref<TreasureRewardPanel> self(this);
  if (videoBtn) videoBtn->InitCallback("TreasureEnd", [self] { if (self) self->OnReward(); });
  if (noThankBtn) noThankBtn->onClick.Subscribe([self] { if (self) self->OnDecline(); });
}

void TreasureRewardPanel::OnEnable() {
  if (!treasureData) return;
  // No check for a piece already pending: winning it again lists it again.
  SaveManager& save = SaveManager::Instance();
  save.newLockCollectionSave[treasureData->collectionInfo->Id].push_back(treasureData->treasureInfo->id);
  save.SaveLockCollection();
}

void TreasureRewardPanel::OpenPanel(TreasureData& piece, std::function<void()> onClosed) {
  // The piece has to be set before the panel is activated, since OnEnable saves it and returns
  // early when there is none.
  treasureData = &piece;
  callback = std::move(onClosed);
  gameObject().SetActive(true);
}

void TreasureRewardPanel::OnReward() {
  if (treasureData) CollectionManager::Instance().Unlock(treasureData->collectionInfo->Id);
  OnDecline();
}

void TreasureRewardPanel::OnDecline() {
  gameObject().SetActive(false);
  // The callback is emptied before it runs, so a second close cannot run it again and a callback
  // that reopens the panel can set a new one.
  if (auto run = std::exchange(callback, nullptr)) run();
}

}  // namespace rw
