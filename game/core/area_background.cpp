#include "game/core/area_background.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/level_data.h"

namespace rw {

std::vector<Image*> PlaceAreaBackground(RectTransform& holder, const LevelData* area, const std::string& areaId) {
  if (!area || area->bg.empty()) {
    Log::Error("area '{}' has no background", areaId);
    return {};
  }
  GameObject& copy = Assets::Of(holder.world()).Instantiate(area->bg, &holder.transform());
  return copy.GetComponentsInChildren<Image>(true);
}

void PlaceAreaGround(Transform& holder, const LevelData* area, const std::string& areaId) {
  if (!area || area->ground.empty()) {
    Log::Error("area '{}' has no ground", areaId);
    return;
  }
  World& world = holder.world();
  // Hidden at once: the destruction waits for the frame's end, and the old ground must not show under the new.
  for (Transform* old : std::vector<Transform*>(holder.children())) {
    old->gameObject().SetActive(false);
    world.Destroy(old->gameObject());
  }
  Assets::Of(world).Instantiate(area->ground, &holder);
}

}  // namespace rw
