/*
 * Fills the static asset pointers: the background material in Init, the skin atlas on request.
 */
#include "game/core/res_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/sprite_atlas.h"

namespace rw {

void ResManager::Init(Assets& assets) {
  levelBG2 = assets.Exists("BG2.json") ? assets.Load<Material>("BG2") : nullptr;
}

std::shared_ptr<SpriteAtlas> ResManager::GetSkinAtlas(Assets& assets) {
  // A missing file leaves the pointer null, so the next call looks again.
  if (!skinAtlas && assets.Exists("Atlas/Skin.json")) skinAtlas = assets.Load<SpriteAtlas>("Atlas/Skin");
  return skinAtlas;
}

}  // namespace rw
