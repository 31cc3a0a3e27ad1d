#pragma once
#include <string>

#include "engine/core/ref.h"

namespace rw {

class FieldVisitor;
class GameObject;

// One look of a water box: shown while the skin of that id is worn.
struct WaterBoxPair {
  std::string id;
  Ref<GameObject> skinObj;

  void Fields(FieldVisitor& v);
};

}  // namespace rw
