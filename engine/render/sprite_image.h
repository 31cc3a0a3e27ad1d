#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace rw {

// The picture behind one or more sprites: an SVG kept as text and rasterised at whatever size
// the screen needs (only when drawn; its size comes from the document), or a PNG decoded once,
// when first drawn (its size comes from its header).
class SpriteImage {
 public:
  // Throws std::runtime_error naming the file when it cannot be read or decoded.
  static std::shared_ptr<SpriteImage> Load(const std::filesystem::path& file);
  static std::shared_ptr<SpriteImage> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  // Size in pixels at scale 1 (an SVG's own width and height).
  glm::ivec2 naturalSize() const { return naturalSize_; }
  bool isVector() const { return !svg_.empty(); }
  // Straight-alpha RGBA8 at `scale` times the natural size (vector pictures only; a bitmap
  // always gives its own pixels). `size` receives the pixel size. A failure is logged, or given
  // in `error` when asked for (a vector picture may be rasterised on any thread that way).
  std::vector<uint8_t> Rasterize(float scale, glm::ivec2* size, std::string* error = nullptr) const;

 private:
  std::vector<uint8_t> svg_;
  std::string file_;  // for errors found when rasterising
  mutable std::vector<uint8_t> encoded_;  // a bitmap not decoded yet
  mutable std::vector<uint8_t> pixels_;
  glm::ivec2 naturalSize_{0};
};

}  // namespace rw
