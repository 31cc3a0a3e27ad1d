#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Image;
class ScrollRect;
class Text;
struct CollectionData;

// One album page: the collection's title, its progress bar and title, and a cell per piece.
class NewCollectionView : public Behaviour {
 public:
  Ref<Text> areaName;
  Ref<Image> collectProgress;
  Ref<Text> currentStageTitle;
  Ref<ScrollRect> treasureScrollView;
  std::string treasureView;  // template of one piece cell, carrying a TreasureView
  CollectionData* collectionData = nullptr;  // a catalogue record, alive for the whole run

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;

  NewCollectionView& initData(CollectionData& data);
  void InitUI();
  void RefreshUI();
};

}  // namespace rw
