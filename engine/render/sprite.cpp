/*
 * Turns a picture file into a Sprite covering the whole image, then applies the optional settings
 * file beside it. The loader is registered for .svg and .png, and Sprite::Make does the part that
 * needs no asset files.
 */
#include "engine/render/sprite.h"

#include "engine/assets/codecs.h"
#include "engine/render/sprite_image.h"

namespace rw {
namespace {

struct SpriteSettings {
  float pixelsPerUnit = 100;
  glm::vec2 pivot{0.5f};
  void Fields(FieldVisitor& v) {
    v("pixelsPerUnit", pixelsPerUnit);
    v("pivot", pivot);
  }
};

std::shared_ptr<void> LoadSprite(Assets& assets, const std::string& path) {
  std::shared_ptr<SpriteImage> image;
  try {
    image = SpriteImage::Load(assets.Resolve(path));
  } catch (const std::runtime_error& e) {
    // Rethrown as an AssetError so that the failure carries the asset path.
    throw AssetError(path, "", e.what());
  }
  auto sprite = Sprite::Make(image, std::filesystem::path(path).stem().string());
  if (assets.Exists(path + ".json")) {
    SpriteSettings settings;
    ReadAssetFields(assets, path + ".json", [&](FieldVisitor& v) { settings.Fields(v); });
    // Sprite::size() divides by this, so zero must not get through.
    if (settings.pixelsPerUnit <= 0) throw AssetError(path + ".json", "/pixelsPerUnit", "must be positive");
    sprite->pixelsPerUnit = settings.pixelsPerUnit;
    sprite->pivot = settings.pivot;
  }
  return sprite;
}

const bool kSpriteLoader [[maybe_unused]] = (Assets::RegisterLoader(typeid(Sprite), {".svg", ".png"}, &LoadSprite), true);

}  // namespace

std::shared_ptr<Sprite> Sprite::Make(std::shared_ptr<const SpriteImage> image, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // Read before `image` is moved from below; the image must not be null.
  const glm::ivec2 n = image->naturalSize();
  sprite->rect = {0, 0, static_cast<float>(n.x), static_cast<float>(n.y)};
  sprite->image = std::move(image);
  return sprite;
}

}  // namespace rw
