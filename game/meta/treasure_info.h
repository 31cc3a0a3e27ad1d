#pragma once
#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace rw {

class Sprite;

// One authored treasure piece of a collection.
struct TreasureInfo {
  int id = 0;  // one digit, 0 to 9: the saved lists store each id as one character
  std::string treasureName;  // language key
  std::shared_ptr<Sprite> unlockTreasureIcon;
  std::shared_ptr<Sprite> lockTreasureIcon;
  std::shared_ptr<Sprite> bigTreasureIcon, bigTreasureBGLight;  // authored, not read

  void Fields(FieldVisitor& v);
};

}  // namespace rw
