#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace rw {

class Button;
class Image;
class Sprite;
class Text;
struct TreasureData;

// One piece cell of an album page, in one of three looks: unknown, won (locked picture and a
// lock) or revealed.
class TreasureView : public Behaviour {
 public:
  Ref<Image> BG, icon;
  Ref<Text> treasureName;
  Ref<GameObject> lockImage, unknownTreasure;
  std::shared_ptr<Sprite> unknownCollectBG, lockCollectBG, unlockCollectBG;
  Ref<Button> showBigIconBtn;
  TreasureData* treasureData = nullptr;  // a catalogue record, alive for the whole run

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  TreasureView& InitData(TreasureData& piece);
  void RefreshUI();
};

}  // namespace rw
