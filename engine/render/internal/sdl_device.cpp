#include "engine/render/internal/sdl_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace rw {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error("Render: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  return t;
}

}  // namespace

SdlDevice::SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDevice::~SdlDevice() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

glm::ivec2 SdlDevice::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

TextureId SdlDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
  SDL_Texture* t = MakeTexture(renderer_, width, height, rgba);
  if (!t) return {};
  const uint32_t id = nextTexture_++;
  textures_[id] = t;
  return {id};
}

void SdlDevice::UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return;
  int w = 0, h = 0;
  SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
  if (w != width || h != height) {
    SDL_Texture* t = MakeTexture(renderer_, width, height, rgba);
    if (!t) return;
    SDL_DestroyTexture(it->second);
    it->second = t;
    return;
  }
  SDL_UpdateTexture(it->second, nullptr, rgba, width * 4);
}

void SdlDevice::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

glm::ivec2 SdlDevice::TextureSize(TextureId texture) const {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return {0, 0};
  int w = 0, h = 0;
  SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
  return {w, h};
}

void SdlDevice::BeginFrame(Color clear) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* t = nullptr;
  if (texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return;
    t = it->second;
  }
  const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (t)
    SDL_SetTextureBlendMode(t, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = {{v.position.x, v.position.y},
                   {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                   {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, t, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlDevice::PushClip(const RectF& rect) {
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(rect.x + rect.w)) - r.x;
  r.h = static_cast<int>(std::ceil(rect.y + rect.h)) - r.y;
  if (!clips_.empty()) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = {clips_.back().x, clips_.back().y, 0, 0};
    r = out;
  }
  clips_.push_back(r);
  ApplyClip();
}

void SdlDevice::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlDevice::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = clips_.back();
  // SDL reads an empty clip as "no clip"; a one-pixel clip outside the target hides everything.
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDevice::EndFrame() {
  if (surface_)
    SDL_RenderFlush(renderer_);
  else
    SDL_RenderPresent(renderer_);
}

bool SdlDevice::ReadPixels(std::span<uint8_t> rgba) {
  if (!surface_) {
    Log::Error("Render: only the offscreen target can read its frame back");
    return false;
  }
  const glm::ivec2 s = size();
  if (rgba.size() < static_cast<size_t>(s.x) * s.y * 4) return false;
  SDL_RenderFlush(renderer_);
  return SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                           SDL_PIXELFORMAT_RGBA32, rgba.data(), s.x * 4) == 0;
}

bool SdlDevice::SavePng(const std::filesystem::path& file) {
  if (!surface_) {
    Log::Error("Render: only the offscreen target can save its frame ({})", file.string());
    return false;
  }
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    Log::Error("Render: cannot write {}: {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace rw
