#include "game/core/loader.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/core/levels_data.h"

namespace rw {

RW_REGISTER_COMPONENT(Loader);

void Loader::Fields(FieldVisitor& v) { v("levelsDATA", levelsDATA); }

// At the first frame, so that the scene change waits for the frame's end.
void Loader::Start() {
  if (levelsDATA) SceneManager::Of(world()).LoadScene(levelsDATA->LastScene());
}

}  // namespace rw
