#include "engine/render/sprite_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rw {
namespace {

std::vector<uint8_t> SurfacePixels(SDL_Surface* surface, glm::ivec2* size) {
  std::vector<uint8_t> out(static_cast<size_t>(surface->w) * surface->h * 4);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.data(), surface->w * 4);
  *size = {surface->w, surface->h};
  SDL_FreeSurface(surface);
  return out;
}

SDL_Surface* RasterizeSvg(const std::vector<uint8_t>& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

std::shared_ptr<SpriteImage> SpriteImage::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = std::make_shared<SpriteImage>();
  if (file.extension() == ".svg") {
    SDL_Surface* surface = RasterizeSvg(bytes, 0, 0);
    if (!surface || surface->w <= 0 || surface->h <= 0)
      throw std::runtime_error(file.string() + ": not a usable SVG picture (" + IMG_GetError() + ")");
    image->naturalSize_ = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    image->svg_ = std::move(bytes);
    return image;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) throw std::runtime_error(file.string() + ": not a usable picture (" + IMG_GetError() + ")");
  image->pixels_ = SurfacePixels(surface, &image->naturalSize_);
  return image;
}

std::shared_ptr<SpriteImage> SpriteImage::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto image = std::make_shared<SpriteImage>();
  image->naturalSize_ = {width, height};
  image->pixels_ = std::move(rgba);
  return image;
}

std::vector<uint8_t> SpriteImage::Rasterize(float scale, glm::ivec2* size) const {
  if (!isVector()) {
    *size = naturalSize_;
    return pixels_;
  }
  const int w = std::max(1, static_cast<int>(std::lround(naturalSize_.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(naturalSize_.y * scale)));
  SDL_Surface* surface = RasterizeSvg(svg_, w, h);
  if (!surface) {
    *size = {0, 0};
    return {};
  }
  return SurfacePixels(surface, size);
}

}  // namespace rw
