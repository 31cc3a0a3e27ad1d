#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace rw {

// Named sprites of one sheet or one folder, a JSON asset:
//   { "image": "art/gems.svg", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "green", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5] } ] }
// or { "folder": "art/gems" }: every picture of the folder, named by file stem.
class SpriteAtlas {
 public:
  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

 private:
  friend struct SpriteAtlasLoader;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace rw
