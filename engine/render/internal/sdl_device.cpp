/*
 * Draws triangles, textures and clips through an SDL_Renderer. DrawTriangles takes the index list
 * six at a time: a group forming an upright rectangle is blitted or filled, and the others wait in
 * a pending list that is flushed before each blit, which keeps the drawing order. Textures are
 * known to callers by ids looked up in one map. A frame runs from BeginFrame, or a successful
 * BeginFrameKeeping, to EndFrame, and BeginTarget sets the frame's clips aside until EndTarget.
 */
#include "engine/render/internal/sdl_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/base/log.h"

namespace rw {
namespace {

// Clamped before the cast, so an over-bright 1.5 gives 255 instead of wrapping around; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error("Render: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // With null `rgba` the texture is made but its pixels are not written. Rows are tightly packed,
  // so a 100 pixel wide image has a pitch of 400 bytes.
  if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  return t;
}

constexpr float kSnap = 0.01f;  // pixels: corners this close to the box's edges are on them

// Two triangles over four corners of an axis-aligned rectangle, one colour, the texture laid
// on it without turning: what a blit can draw. `uv` comes out with positive sizes and the flips
// set where the texture runs against the screen axes.
std::optional<UprightQuad> UprightQuadOf(std::span<const Vertex> vertices, std::span<const int> quad) {
  if (quad.size() != 6) return std::nullopt;
  int corner[4];
  int n = 0;
  // Gathers the distinct indices in order of first use: 0,1,2,0,2,3 gives 0,1,2,3. Corners are
  // told apart by index and not by position, so two triangles with six vertices of their own are
  // refused here and go to the triangle fill.
  for (int index : quad) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) return std::nullopt;
    if (std::find(corner, corner + n, index) == corner + n) {
      if (n == 4) return std::nullopt;
      corner[n++] = index;
    }
  }
  if (n != 4) return std::nullopt;
  const Vertex& first = vertices[corner[0]];
  glm::vec2 lo = first.position, hi = first.position;
  for (int k : corner) {
    const Vertex& v = vertices[k];
    // A blit tints the whole texture with one colour, so a gradient has to stay with the
    // triangles.
    if (!(v.color == first.color)) return std::nullopt;
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Each corner on the box's corners, the texture varying along one screen axis each; the two
  // triangles must cover the box (their diagonals shared) rather than fold over it.
  const Vertex* at[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
  for (int k : corner) {
    const Vertex& v = vertices[k];
    // In a box from x 10 to 20, a corner at 19.995 counts as right, one at 10.005 as left, and one
    // at 15 is refused. A place already taken is refused too, which also turns away boxes thinner
    // than kSnap, where both sides count as right.
    const bool right = hi.x - v.position.x < kSnap, bottom = hi.y - v.position.y < kSnap;
    if ((!right && v.position.x - lo.x >= kSnap) || (!bottom && v.position.y - lo.y >= kSnap) || at[right][bottom])
      return std::nullopt;
    at[right][bottom] = &v;
  }
  // The first index of `at` is right, the second bottom, so at[1][0] is the top right corner.
  const glm::vec2 tl = at[0][0]->uv, tr = at[1][0]->uv, bl = at[0][1]->uv, br = at[1][1]->uv;
  auto same = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
  // Along the top and bottom edges v must stay constant, and along the left and right edges u
  // must. A texture laid on with a quarter turn fails this, as flips alone cannot express it.
  if (!same(tl.y, tr.y) || !same(bl.y, br.y) || !same(tl.x, bl.x) || !same(tr.x, br.x)) return std::nullopt;
  const int shared = [&] {
    int count = 0;
    for (int a = 0; a < 3; ++a)
      for (int b = 3; b < 6; ++b) count += quad[a] == quad[b];
    return count;
  }();
  if (shared != 2) return std::nullopt;
  const glm::vec2 a = vertices[quad[0]].position, b = vertices[quad[1]].position, c = vertices[quad[2]].position;
  const glm::vec2 d = vertices[quad[3]].position, e = vertices[quad[4]].position, f = vertices[quad[5]].position;
  auto area = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) { return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2; };
  const float box = (hi.x - lo.x) * (hi.y - lo.y);
  if (std::abs(area(a, b, c) + area(d, e, f) - box) > 1e-3f * std::max(1.0f, box)) return std::nullopt;
  UprightQuad q;
  q.screen = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  q.color = first.color;
  // With u at 0.75 on the left edge and 0.25 on the right, flipX is set and uv gets x 0.25 and
  // width 0.5.
  q.flipX = tr.x < tl.x;
  q.flipY = bl.y < tl.y;
  q.uv = {std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::abs(tr.x - tl.x), std::abs(bl.y - tl.y)};
  return q;
}

}  // namespace

// The software renderer draws into a surface that stays as drawn between frames; other
// renderers swap buffers whose contents are gone after presenting.
SdlDevice::SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), keepsPixels_(surface != nullptr) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // If the query fails, keepsPixels_ stays false and BeginFrameKeeping refuses.
  SDL_RendererInfo info;
  if (!keepsPixels_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    keepsPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDevice::~SdlDevice() {
  // The device owns the textures, renderer and surface, and the order matters: destroying a
  // renderer also frees its textures, so they go first, and the surface goes last because the
  // renderer draws into it.
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
  if (fill_) SDL_DestroyTexture(fill_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

glm::ivec2 SdlDevice::size() const {
  // SDL reports the size of the current render target if one is set, so between BeginTarget and
  // EndTarget this is the target's size, and Visible tests against that.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

TextureId SdlDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
  SDL_Texture* t = MakeTexture(renderer_, width, height, rgba);
  if (!t) return {};
  // Ids count up and are not handed out again after DestroyTexture, so an old id finds nothing
  // instead of some newer texture. A failed creation uses up no id.
  const uint32_t id = nextTexture_++;
  textures_[id] = t;
  return {id};
}

void SdlDevice::UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) {
  auto it = textures_.find(texture.id);
  if (it == textures_.end()) return;
  int w = 0, h = 0;
  SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
  // An SDL texture cannot change size, so another takes its place under the same id and callers
  // keep theirs. It is made before the old one is destroyed, so a failure leaves the old picture
  // in use.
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
  // Clips left over from an earlier frame are dropped, so each frame starts unclipped.
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  // Remembered for BeginFrameKeeping, which compares it with the size at that time.
  framedSize_ = size();
}

// Starts a frame on top of the last one's pixels. It returns false when those cannot be relied on:
// the buffers are swapped, no frame has been begun yet, or the size has changed, say from 800x600
// to 1024x768. Nothing is altered in that case, so BeginFrame can follow.
bool SdlDevice::BeginFrameKeeping() {
  // A resized window's surface is made anew.
  if (!keepsPixels_ || framedSize_ == glm::ivec2(0) || size() != framedSize_) return false;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

void SdlDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* t = nullptr;
  // An empty id means plain colour, while an id that is not in the map draws nothing.
  if (texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return;
    t = it->second;
  }
  const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
  if (t)
    SDL_SetTextureBlendMode(t, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  // Upright rectangles go through the blitter, far cheaper than the triangle fill; the rest
  // are batched in order between them.
  std::vector<int>& pending = pendingIndices_;
  // The list is a member so that its memory is reused from call to call.
  pending.clear();
  // Groups start at multiples of six, so a rectangle is recognised only if its indices do too:
  // after a lone triangle the following quads straddle two groups and are filled as triangles.
  // Nine indices make a group of six and one of three.
  for (size_t i = 0; i < indices.size(); i += 6) {
    const std::span<const int> quad = indices.subspan(i, std::min<size_t>(6, indices.size() - i));
    // A visible rectangle is blitted after what came before it, one that would not show is
    // dropped, and anything else waits in the pending list.
    if (std::optional<UprightQuad> q = UprightQuadOf(vertices, quad); q && Visible(*q)) {
      FlushTriangles(t, vertices, pending);
      Blit(t, *q, mode);
    } else if (!q) {
      pending.insert(pending.end(), quad.begin(), quad.end());
    }
  }
  FlushTriangles(t, vertices, pending);
}

void SdlDevice::FlushTriangles(SDL_Texture* t, std::span<const Vertex> vertices, std::vector<int>& indices) {
  if (indices.empty()) return;
  // The indices refer to the whole vertex span, so the whole span is converted even for a small
  // batch.
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = {{v.position.x, v.position.y},
                   {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                   {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, t, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                     static_cast<int>(indices.size()));
  // Emptied for the caller, which goes on collecting into the same list after the blit.
  indices.clear();
}

bool SdlDevice::Visible(const UprightQuad& q) const {
  if (q.color.a <= 0 || q.screen.w <= 0 || q.screen.h <= 0) return false;
  const glm::ivec2 s = size();
  // Touching an edge is not enough: a rectangle at x -10 with width 10 ends at 0 and is not
  // visible.
  return q.screen.x < s.x && q.screen.y < s.y && q.screen.x + q.screen.w > 0 && q.screen.y + q.screen.h > 0;
}

void SdlDevice::Blit(SDL_Texture* t, const UprightQuad& q, SDL_BlendMode mode) {
  // Edges rounded down, which lands closest to the pixels the triangle fill would cover.
  const int x0 = static_cast<int>(std::floor(q.screen.x)), y0 = static_cast<int>(std::floor(q.screen.y));
  // Both edges are rounded, not the position and the size, so neighbours meet without gap or
  // overlap: 0 to 10.6 and 10.6 to 20 become 0 to 10 and 10 to 20. A sliver inside one pixel comes
  // out with no width and is not drawn.
  SDL_Rect dst{x0, y0, static_cast<int>(std::floor(q.screen.x + q.screen.w)) - x0,
               static_cast<int>(std::floor(q.screen.y + q.screen.h)) - y0};
  if (dst.w <= 0 || dst.h <= 0) return;
  const SDL_Color c{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
  if (!t) return Fill(dst, c, mode);
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  // Texel rectangle, rounded to whole texels the way the sampler would land on them.
  SDL_Rect src{static_cast<int>(std::lround(q.uv.x * w)), static_cast<int>(std::lround(q.uv.y * h)), 0, 0};
  // The far edge is rounded by itself and the near one subtracted, as for the screen rectangle. In
  // a 64 texel wide texture, uv x 0.25 with width 0.5 gives texels 16 to 48.
  src.w = static_cast<int>(std::lround((q.uv.x + q.uv.w) * w)) - src.x;
  src.h = static_cast<int>(std::lround((q.uv.y + q.uv.h) * h)) - src.y;
  if (src.w <= 0 || src.h <= 0) return;
  // A pixel more or less is not worth a scaled copy, which in software costs several plain ones.
  if (std::abs(src.w - dst.w) <= 1 && std::abs(src.h - dst.h) <= 1) dst.w = src.w, dst.h = src.h;
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  // The source rectangle has positive sizes, so mirroring has to be passed as flags.
  const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip)
    SDL_RenderCopyEx(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else
    SDL_RenderCopy(renderer_, t, &src, &dst);
  // The tint is state of the texture and stays until it is set again, so it is put back to neutral
  // for later draws.
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
}

void SdlDevice::Fill(const SDL_Rect& dst, SDL_Color c, SDL_BlendMode mode) {
  // An opaque colour under alpha blending simply replaces what is there, so it counts as not
  // blending. Additive drawing still blends at alpha 255.
  const bool blends = mode != SDL_BLENDMODE_NONE && !(mode == SDL_BLENDMODE_BLEND && c.a == 255);
  // The software renderer blends a plain fill pixel by pixel; a blit of an opaque texture with
  // one alpha for all of it goes through its fast path, some three times as fast. That path
  // wants the texture's channels where the target has them, known for our own surface only.
  if (!blends || mode != SDL_BLENDMODE_BLEND || !surface_ || surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_SetRenderDrawBlendMode(renderer_, blends ? mode : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &dst);
    // Put back to the mode DrawTriangles chose, because a later FlushTriangles without a texture
    // draws with the renderer's mode.
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    return;
  }
  if (!fill_) {
    // XBGR8888 carries no alpha, so the see-through part comes from the alpha mod alone.
    fill_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STATIC, kFillSide, kFillSide);
    if (!fill_) return;
    SDL_SetTextureBlendMode(fill_, SDL_BLENDMODE_BLEND);
    fillColor_ = {0, 0, 0, 0};  // nothing written yet
  }
  // The pixels are rewritten only when red, green or blue changes, so a fade in one colour uploads
  // nothing. The alpha test is needed for black, which would otherwise match the initial zeros
  // before anything was written.
  if (fillColor_.a == 0 || fillColor_.r != c.r || fillColor_.g != c.g || fillColor_.b != c.b) {
    std::vector<uint8_t> pixels(kFillSide * kFillSide * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = c.r, pixels[i + 1] = c.g, pixels[i + 2] = c.b, pixels[i + 3] = 255;
    SDL_UpdateTexture(fill_, nullptr, pixels.data(), kFillSide * 4);
    fillColor_ = {c.r, c.g, c.b, 255};
  }
  SDL_SetTextureAlphaMod(fill_, c.a);
  // Tiles at the right and bottom are cut to fit: a width of 600 is drawn as 256, 256 and 88.
  for (int y = dst.y; y < dst.y + dst.h; y += kFillSide)
    for (int x = dst.x; x < dst.x + dst.w; x += kFillSide) {
      const SDL_Rect tile{x, y, std::min(kFillSide, dst.x + dst.w - x), std::min(kFillSide, dst.y + dst.h - y)};
      const SDL_Rect src{0, 0, tile.w, tile.h};
      SDL_RenderCopy(renderer_, fill_, &src, &tile);
    }
}

void SdlDevice::PushClip(const RectF& rect) {
  // Rounded outwards, so partly covered pixels stay inside the clip: x 10.2 with width 5 becomes
  // 10 to 16.
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(rect.x + rect.w)) - r.x;
  r.h = static_cast<int>(std::ceil(rect.y + rect.h)) - r.y;
  // Each entry is stored already cut by the one below, so a nested clip can only narrow and the
  // top entry is all ApplyClip needs.
  if (!clips_.empty()) {
    SDL_Rect out{0, 0, 0, 0};
    // Clips that do not meet still push an entry, an empty one, so that each PopClip matches its
    // PushClip.
    if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = {clips_.back().x, clips_.back().y, 0, 0};
    r = out;
  }
  clips_.push_back(r);
  ApplyClip();
}

void SdlDevice::PopClip() {
  // Popping an empty stack leaves clipping off.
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

TextureId SdlDevice::CreateTargetTexture(glm::ivec2 size) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!t) return {};
  // Sampled like the rasters: a copy of one may be drawn turned.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // Targets share the ids and the map of ordinary textures, so they are drawn and destroyed the
  // same way.
  const uint32_t id = nextTexture_++;
  textures_[id] = t;
  return {id};
}

void SdlDevice::BeginTarget(TextureId target, std::optional<Color> clear) {
  auto it = textures_.find(target.id);
  if (it == textures_.end() || SDL_SetRenderTarget(renderer_, it->second) != 0) {
    Log::Error("Render: cannot draw into a texture: {}", SDL_GetError());
    return;
  }
  // The frame's clips are in frame coordinates and would cut the target wrongly. There is one
  // place to keep them, so targets do not nest.
  frameClips_ = std::move(clips_);
  clips_.clear();
  ApplyClip();
  if (!clear) return;
  SDL_SetRenderDrawColor(renderer_, ToByte(clear->r), ToByte(clear->g), ToByte(clear->b), ToByte(clear->a));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderClear(renderer_);
}

void SdlDevice::EndTarget() {
  SDL_SetRenderTarget(renderer_, nullptr);
  clips_ = std::move(frameClips_);
  // A moved-from vector has no promised contents, hence the explicit clear.
  frameClips_.clear();
  ApplyClip();
}

void SdlDevice::EndFrame() {
  // An offscreen surface has nothing to present, but SDL may hold draw calls back in a batch, and
  // flushing carries them out.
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
  // The buffer needs four bytes a pixel, 1,228,800 for 640x480, and may be larger. The cast comes
  // first so that the product is not worked out in int.
  if (rgba.size() < static_cast<size_t>(s.x) * s.y * 4) return false;
  // Without the flush, draws still waiting in SDL's batch would be absent from the surface.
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
