#pragma once
#include <memory>

namespace rw {

class Assets;
class SpriteAtlas;
class Material;

// Shared pictures loaded once at start.
struct ResManager {
  static inline std::shared_ptr<Material> levelBG2;
  static inline std::shared_ptr<SpriteAtlas> skinAtlas;

  // Loads the material "BG2" when the data folder has one.

  static void Init(Assets& assets);
  // The skin icons' atlas at "Atlas/Skin", loaded on first use; null when there is none.
  static std::shared_ptr<SpriteAtlas> GetSkinAtlas(Assets& assets);
};

}  // namespace rw
