/*
 * Keeps a picture in compact form until its pixels are needed: SVG text is rasterised anew for
 * each size asked, a PNG stays encoded until the first Rasterize, and other bitmaps are decoded
 * while loading. Load settles the natural size up front, so sprites can have their rectangles
 * before anything is drawn. Both the vector and the bitmap path end in SurfacePixels.
 */
#include "engine/render/sprite_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"
#include "engine/render/svg_size.h"

namespace rw {
namespace {

// Takes over the surface and frees it, so callers must not use it afterwards. Rows come out
// tightly packed: 10 pixels wide gives 40 bytes a row, whatever the surface's pitch.
std::vector<uint8_t> SurfacePixels(SDL_Surface* surface, glm::ivec2* size) {
  std::vector<uint8_t> out(static_cast<size_t>(surface->w) * surface->h * 4);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.data(), surface->w * 4);
  *size = {surface->w, surface->h};
  SDL_FreeSurface(surface);
  return out;
}

// The stream reads straight from `svg` without copying, and the SVG loader leaves it open, hence
// the close here. Returns null on failure; otherwise the caller owns the surface.
SDL_Surface* RasterizeSvg(const std::vector<uint8_t>& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// The declared size when the document states one, else what the rasteriser makes of it. The
// rasteriser rounds up, so do we.
glm::ivec2 SvgSize(const std::vector<uint8_t>& svg, const std::filesystem::path& file) {
  const std::string_view text(reinterpret_cast<const char*>(svg.data()), svg.size());
  // A declared 63.2 by 20 becomes 64 by 20.
  if (const std::optional<glm::vec2> size = SvgDocumentSize(text))
    return {static_cast<int>(std::ceil(size->x)), static_cast<int>(std::ceil(size->y))};
  SDL_Surface* surface = RasterizeSvg(svg, 0, 0);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    const std::string why = IMG_GetError();
    SDL_FreeSurface(surface);  // an empty picture is still a surface to give back
    throw std::runtime_error(file.string() + ": not a usable SVG picture (" + why + ")");
  }
  const glm::ivec2 size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return size;
}

// A PNG's size from its header chunk, without decoding it; none when the bytes are no PNG.
std::optional<glm::ivec2> PngSize(const std::vector<uint8_t>& bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // The 16 bytes compared include the header chunk's length and type, so width and height must
  // follow at 16 and 20, ending at byte 24.
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return std::nullopt;
  // Big-endian: bytes 0, 0, 1, 44 make 300. With the top bit set the value turns negative and is
  // refused below.
  auto be32 = [&](size_t at) { return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]; };
  const glm::ivec2 size{be32(16), be32(20)};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::vector<uint8_t> DecodeBitmap(const std::vector<uint8_t>& bytes, glm::ivec2* size) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has the loader close the stream itself, on failure too.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) return {};
  return SurfacePixels(surface, size);
}

}  // namespace

std::shared_ptr<SpriteImage> SpriteImage::Load(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (!in || error) throw std::runtime_error(file.string() + ": cannot be read");
  // Read whole: a byte at a time was most of loading a picture.
  std::vector<uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<size_t>(in.gcount()));
  auto image = std::make_shared<SpriteImage>();
  if (file.extension() == ".svg") {
    image->naturalSize_ = SvgSize(bytes, file);
    image->svg_ = std::move(bytes);
    image->file_ = file.string();
    return image;
  }
  image->file_ = file.string();
  // Told by content, not by extension. Damage past the header is not noticed here, only when
  // Rasterize first decodes the bytes.
  if (const std::optional<glm::ivec2> size = PngSize(bytes)) {
    image->naturalSize_ = *size;
    image->encoded_ = std::move(bytes);
    return image;
  }
  image->pixels_ = DecodeBitmap(bytes, &image->naturalSize_);
  if (image->pixels_.empty()) throw std::runtime_error(file.string() + ": not a usable picture (" + IMG_GetError() + ")");
  return image;
}

// `rgba` must hold width * height * 4 bytes, since Rasterize hands it out together with this size.
std::shared_ptr<SpriteImage> SpriteImage::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto image = std::make_shared<SpriteImage>();
  image->naturalSize_ = {width, height};
  image->pixels_ = std::move(rgba);
  return image;
}

std::vector<uint8_t> SpriteImage::Rasterize(float scale, glm::ivec2* size, std::string* error) const {
  if (!isVector()) {
    if (!encoded_.empty()) {
      glm::ivec2 decoded{0};
      pixels_ = DecodeBitmap(encoded_, &decoded);
      // Sprite rectangles were laid out from the header's size, so a decoded picture of another
      // size counts as a failure.
      if (pixels_.empty() || decoded != naturalSize_) {
        Log::Error("Render: cannot decode {}: {}", file_, IMG_GetError());
        pixels_.clear();
      }
      // Dropped after a failure as well: the error is logged once, and later calls return no
      // pixels and size 0.
      encoded_.clear();
    }
    *size = pixels_.empty() ? glm::ivec2(0) : naturalSize_;
    return pixels_;
  }
  // At least one pixel a side: 100 by 3 at scale 0.1 gives 10 by 1, not 10 by 0.
  const int w = std::max(1, static_cast<int>(std::lround(naturalSize_.x * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(naturalSize_.y * scale)));
  SDL_Surface* surface = RasterizeSvg(svg_, w, h);
  if (!surface) {
    const std::string why = fmt::format("Render: cannot rasterise {}: {}", file_, IMG_GetError());
    if (error)
      *error = why;
    else
      Log::Error("{}", why);
    *size = {0, 0};
    return {};
  }
  return SurfacePixels(surface, size);
}

}  // namespace rw
