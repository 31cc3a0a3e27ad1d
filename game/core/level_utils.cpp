/*
 * Stamps one layer and tag on a whole object tree, parent before children, overwriting what each
 * had.
 */
#include "game/core/level_utils.h"

#include "engine/core/game_object.h"

namespace rw {

void LevelUtils::SetLayerRecursively(GameObject& object, int layer, const std::string& tag) {
  object.layer = layer;
  object.tag = tag;
  for (Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer, tag);
}

}  // namespace rw
