#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/meta/treasure_info.h"

namespace rw {

// One authored collection (data/ScriptableObject/Collection/*.json): the treasure map of the
// area with the same id, and its computed progress title.
struct CollectionInfo {
  std::string Id;  // "1", "2", ...: the id of its area
  int index = 0;   // place in the album
  std::string areaName;  // language key of the title
  std::vector<TreasureInfo> treasureInfoArray;
  int partCount = 0;          // authored, not read
  std::string view;           // template of the whole map picture (CollectionView)
  std::string LockedText, UnlockedText;  // authored, not read

  float currentCollectionProgress = 0;
  std::string currentTitle;
  std::string currentTitleCollor;
  static constexpr std::array<const char*, 4> titleArray{"txtTitle1", "txtTitle2", "txtTitle3", "txtTitle4"};
  static constexpr std::array<const char*, 4> titleColorArray{"#49D804", "#0CA7FA", "#E100FF", "#F77012"};

  void Fields(FieldVisitor& v);

  // Revealed entries over the piece count; an id revealed twice counts twice.
  CollectionInfo& GetCurrentCollectionProgress();
  // The localized title and its colour for the progress computed last.
  CollectionInfo& GetCurrentTitle();
};

}  // namespace rw
