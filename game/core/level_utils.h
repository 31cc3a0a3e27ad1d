#pragma once
#include <string>

namespace rw {

class GameObject;

struct LevelUtils {
  // Sets the layer and tag of the object and of everything below it, inactive objects included.
  static void SetLayerRecursively(GameObject& object, int layer, const std::string& tag);
};

}  // namespace rw
