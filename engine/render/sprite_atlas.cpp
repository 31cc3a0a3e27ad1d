/*
 * Builds a SpriteAtlas from its JSON description, either by cutting named rectangles out of one
 * sheet or by collecting the sprites of a folder. Every sprite cut from a sheet shares that
 * sheet's image, so the picture is held once.
 */
#include "engine/render/sprite_atlas.h"

#include <glm/vec4.hpp>

#include "engine/assets/codecs.h"
#include "engine/render/sprite_image.h"

namespace rw {

// One sprite of a sheet; `rect` is x, y, width, height, so its z and w are the size.
struct AtlasEntry {
  std::string name;
  glm::vec4 rect{0};
  glm::vec2 pivot{0.5f};
  void Fields(FieldVisitor& v) {
    v("name", name);
    v("rect", rect);
    v("pivot", pivot);
  }
};

// Outside the anonymous namespace because SpriteAtlas befriends it by this name to let it fill
// `sprites_`.
struct SpriteAtlasLoader {
  std::string image;
  std::string folder;
  float pixelsPerUnit = 100;
  std::vector<AtlasEntry> sprites;

  void Fields(FieldVisitor& v) {
    v("image", image);
    v("folder", folder);
    v("pixelsPerUnit", pixelsPerUnit);
    v("sprites", sprites);
  }

  static std::shared_ptr<void> Load(Assets& assets, const std::string& path) {
    SpriteAtlasLoader d;
    ReadAssetFields(assets, path, [&](FieldVisitor& v) { d.Fields(v); });
    auto atlas = std::make_shared<SpriteAtlas>();
    // The two tests are equal when both are given or neither is, and both cases are refused.
    if (d.image.empty() == d.folder.empty()) throw AssetError(path, "", "give either \"image\" or \"folder\"");
    if (d.pixelsPerUnit <= 0) throw AssetError(path, "/pixelsPerUnit", "must be positive");
    if (!d.folder.empty()) {
      // Folder sprites keep their own pivot and scale; the atlas's `pixelsPerUnit` is not applied
      // to them.
      for (auto& sprite : assets.LoadAll<Sprite>(d.folder)) atlas->sprites_.push_back(sprite);
      return atlas;
    }
    auto sheet = assets.Load<Sprite>(d.image);
    const glm::vec2 n = sheet->naturalSize();
    for (size_t i = 0; i < d.sprites.size(); ++i) {
      const AtlasEntry& e = d.sprites[i];
      const std::string where = "/sprites/" + std::to_string(i);
      if (e.name.empty()) throw AssetError(path, where + "/name", "a sprite needs a name");
      // Half a pixel of slack at the far edges: on a 64 wide sheet, x 32 with width 32.5 still
      // passes.
      if (e.rect.z <= 0 || e.rect.w <= 0 || e.rect.x < 0 || e.rect.y < 0 || e.rect.x + e.rect.z > n.x + 0.5f ||
          e.rect.y + e.rect.w > n.y + 0.5f)
        throw AssetError(path, where + "/rect", "the rectangle must lie inside the " + std::to_string(int(n.x)) +
                                                    "x" + std::to_string(int(n.y)) + " image");
      auto sprite = std::make_shared<Sprite>();
      sprite->name = e.name;
      sprite->image = sheet->image;
      sprite->rect = {e.rect.x, e.rect.y, e.rect.z, e.rect.w};
      sprite->pivot = e.pivot;
      sprite->pixelsPerUnit = d.pixelsPerUnit;
      atlas->sprites_.push_back(sprite);
    }
    return atlas;
  }
};

namespace {
const bool kAtlasLoader [[maybe_unused]] =
    (Assets::RegisterLoader(typeid(SpriteAtlas), {".json"}, &SpriteAtlasLoader::Load), true);
}

// A linear search; among duplicate names the first one listed wins.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (auto& s : sprites_)
    if (s->name == name) return s;
  return nullptr;
}

}  // namespace rw
