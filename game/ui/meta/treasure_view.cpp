/*
 * Draws an album piece according to the state its TreasureData reports. InitData binds the cell to
 * a piece, and RefreshUI redraws it on each enable and whenever the piece raises OnRefresh. The
 * state is read afresh on every redraw, and nothing of it is kept in the cell.
 */
#include "game/ui/meta/treasure_view.h"

#include "engine/assets/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/language_manager.h"
#include "game/meta/treasure_data.h"

namespace rw {

RW_REGISTER_COMPONENT(TreasureView);

void TreasureView::Fields(FieldVisitor& v) {
  v("BG", BG);
  v("icon", icon);
  v("treasureName", treasureName);
  v("lockImage", lockImage);
  v("unknownTreasure", unknownTreasure);
  v("unknownCollectBG", unknownCollectBG);
  v("lockCollectBG", lockCollectBG);
  v("unlockCollectBG", unlockCollectBG);
  v("showBigIconBtn", showBigIconBtn);
}

// A larger view of the piece is not part of the album.
void TreasureView::Awake() {
  if (showBigIconBtn) showBigIconBtn->onClick.Subscribe([] {});
}

void TreasureView::OnEnable() {
  if (treasureData) RefreshUI();
}

TreasureView& TreasureView::InitData(TreasureData& piece) {
  treasureData = &piece;
  Ref<TreasureView> self(this);
  // This subscription is not tied to enabling, so a hidden cell is redrawn too; the check on self
  // covers a cell that has been destroyed.
  piece.OnRefresh.Subscribe([self] { if (self) self->RefreshUI(); });
  return *this;
}

void TreasureView::RefreshUI() {
  if (!treasureData) return;
  const TreasureType state = treasureData->GetState();
  const bool known = state != TreasureType::Unknown;
  // Unlock is tested first because a revealed piece is also known; what is known but not revealed
  // gets the locked background.
  if (BG) BG->sprite = state == TreasureType::Unlock ? unlockCollectBG : known ? lockCollectBG : unknownCollectBG;
  if (Image* picture = icon.Get()) {
    picture->gameObject().SetActive(known);
    // An unknown piece keeps its old sprite, which does not show because the picture's object was
    // just switched off.
    if (known) {
      picture->sprite = state == TreasureType::Unlock ? treasureData->treasureInfo->unlockTreasureIcon
                                                      : treasureData->treasureInfo->lockTreasureIcon;
      // The size is set after the sprite because it is taken from the sprite in place, and the two
      // pictures may differ in size.
      picture->SetNativeSize();
    }
  }
  if (Text* name = treasureName.Get()) {
    name->gameObject().SetActive(known);
    if (known) name->SetText(LanguageManager::TextOf(treasureData->treasureInfo->treasureName));
  }
  if (lockImage) lockImage->SetActive(state == TreasureType::Lock);
  if (unknownTreasure) unknownTreasure->SetActive(!known);
}

}  // namespace rw
