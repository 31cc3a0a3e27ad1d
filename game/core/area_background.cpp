#include "game/core/area_background.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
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

}  // namespace rw
