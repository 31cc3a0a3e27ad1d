#include "engine/render/dirty_rect_device.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <string_view>

namespace rw {
namespace {

// A frame whose changes cover more than this share of the screen is drawn whole: clipping many
// pictures to a few rectangles is then dearer than drawing them once.
constexpr double kWholeShare = 0.5;
// Changed rectangles closer than this (pixels) are drawn as one.
constexpr float kJoinGap = 8;
constexpr size_t kMaxRects = 8;
// Overlapping rectangles are joined only when their union adds little: a diagonal jet or a spray
// of particles would otherwise grow into one box covering mostly unchanged pixels.
constexpr double kJoinWaste = 0.25;
// How far ahead the comparison looks for a draw that was added or removed.
constexpr size_t kLookAhead = 16;
// A colour this opaque is drawn as fully opaque (its byte is 255).
constexpr float kOpaqueAlpha = 1 - 0.5f / 255;

float Right(const RectF& r) { return r.x + r.w; }
float Bottom(const RectF& r) { return r.y + r.h; }
bool Empty(const RectF& r) { return r.w <= 0 || r.h <= 0; }
double Area(const RectF& r) { return static_cast<double>(r.w) * r.h; }

RectF Intersect(const RectF& a, const RectF& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0.0f, std::min(Right(a), Right(b)) - x), std::max(0.0f, std::min(Bottom(a), Bottom(b)) - y)};
}

RectF Union(const RectF& a, const RectF& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(Right(a), Right(b)) - x, std::max(Bottom(a), Bottom(b)) - y};
}

bool Overlap(const RectF& a, const RectF& b, float gap = 0) {
  return a.x < Right(b) + gap && b.x < Right(a) + gap && a.y < Bottom(b) + gap && b.y < Bottom(a) + gap;
}

// Whole pixels, rounded outwards (as a clip is), so a rectangle covers every pixel it touches.
RectF Outward(const RectF& r) {
  const float x = std::floor(r.x), y = std::floor(r.y);
  return {x, y, std::ceil(Right(r)) - x, std::ceil(Bottom(r)) - y};
}

// Pixels a union of two rectangles covers that neither does.
double Waste(const RectF& a, const RectF& b) { return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b)); }

// Adds `r` to the changed rectangles, joining it with those it overlaps or nearly touches when
// that costs few pixels; the rest may overlap (a pixel drawn twice is drawn the same).
void AddChange(std::vector<RectF>& rects, RectF r) {
  if (Empty(r)) return;
  for (size_t k = 0; k < rects.size();) {
    if (Overlap(rects[k], r, kJoinGap) && Waste(rects[k], r) <= kJoinWaste * (Area(rects[k]) + Area(r)) + kJoinGap * kJoinGap * 4) {
      r = Union(rects[k], r);
      rects.erase(rects.begin() + static_cast<long>(k));
      k = 0;
    } else {
      ++k;
    }
  }
  rects.push_back(r);
}

// Joins the two rectangles whose union wastes least until few are left.
void JoinToFew(std::vector<RectF>& rects) {
  while (rects.size() > kMaxRects) {
    size_t a = 0, b = 1;
    double best = 1e300;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (const double waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]); waste < best) {
          best = waste;
          a = i, b = j;
        }
    const RectF joined = Union(rects[a], rects[b]);
    rects.erase(rects.begin() + static_cast<long>(b));
    rects.erase(rects.begin() + static_cast<long>(a));
    AddChange(rects, joined);
  }
}

// A pixel of margin: edges are rounded to pixels on the device, a little either way.
RectF PixelBounds(glm::vec2 lo, glm::vec2 hi) { return Outward({lo.x - 1, lo.y - 1, hi.x - lo.x + 2, hi.y - lo.y + 2}); }

// Marks what a draw touches. A draw of many quads (particles, a line) marks clusters of its quads
// rather than its whole extent, which for a spray is mostly empty.
void MarkDraw(std::vector<RectF>& rects, std::span<const Vertex> vertices, std::span<const int> indices, const RectF& bounds) {
  if (indices.size() <= 6 * 4) return AddChange(rects, bounds);
  std::vector<RectF> parts;
  for (size_t i = 0; i < indices.size(); i += 6) {
    const size_t end = std::min(i + 6, indices.size());
    glm::vec2 lo = vertices[indices[i]].position, hi = lo;
    for (size_t k = i; k < end; ++k) lo = glm::min(lo, vertices[indices[k]].position), hi = glm::max(hi, vertices[indices[k]].position);
    AddChange(parts, Intersect(PixelBounds(lo, hi), bounds));
    if (parts.size() > 2 * kMaxRects) JoinToFew(parts);
  }
  JoinToFew(parts);
  for (const RectF& r : parts) AddChange(rects, r);
}

template <typename T>
uint64_t HashOf(std::span<const T> items) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)));
}

}  // namespace

bool DirtyRectDevice::Draw::operator==(const Draw& o) const {
  return hash == o.hash && texture == o.texture && version == o.version && blend == o.blend &&
         clipped == o.clipped && clip == o.clip && vertices == o.vertices && indices == o.indices;
}

TextureId DirtyRectDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
  return device_.CreateTexture(width, height, rgba);
}

void DirtyRectDevice::UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) {
  ++versions_[texture.id];
  device_.UpdateTexture(texture, width, height, rgba);
}

void DirtyRectDevice::DestroyTexture(TextureId texture) {
  versions_.erase(texture.id);
  device_.DestroyTexture(texture);
}

uint64_t DirtyRectDevice::VersionOf(TextureId texture) const {
  auto it = versions_.find(texture.id);
  return it == versions_.end() ? 0 : it->second;
}

void DirtyRectDevice::BeginFrame(Color clear) {
  clear_ = clear;
  frame_.clear();
  clips_.clear();
  backdrop_ = {};
  backdropDraws_ = 0;
}

void DirtyRectDevice::SetBackdrop(TextureId texture) {
  backdrop_ = texture;
  backdropDraws_ = frame_.size();
}

void DirtyRectDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                    BlendMode blend) {
  if (targets_ > 0) return device_.DrawTriangles(texture, vertices, indices, blend);
  if (vertices.empty() || indices.empty()) return;
  // Blended at no alpha it leaves every pixel as it was (a fade at its clearest).
  if (blend != BlendMode::Opaque && std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a <= 0; })) return;
  glm::vec2 lo = vertices.front().position, hi = lo;
  for (const Vertex& v : vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  RectF bounds = Intersect(PixelBounds(lo, hi), {0, 0, static_cast<float>(size().x), static_cast<float>(size().y)});
  if (!clips_.empty()) bounds = Intersect(bounds, Outward(clips_.back()));
  if (Empty(bounds)) return;
  Draw& d = frame_.emplace_back();
  d.texture = texture;
  d.version = VersionOf(texture);
  d.blend = blend;
  d.clipped = !clips_.empty();
  if (d.clipped) d.clip = clips_.back();
  d.vertices.assign(vertices.begin(), vertices.end());
  d.indices.assign(indices.begin(), indices.end());
  d.bounds = bounds;
  d.hash = HashOf(vertices) ^ (HashOf(indices) * 31) ^ (uint64_t{texture.id} << 40) ^ (d.version << 20) ^
           static_cast<uint64_t>(blend);
}

void DirtyRectDevice::PushClip(const RectF& rect) {
  if (targets_ > 0) return device_.PushClip(rect);
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
}

void DirtyRectDevice::PopClip() {
  if (targets_ > 0) return device_.PopClip();
  if (!clips_.empty()) clips_.pop_back();
}

void DirtyRectDevice::BeginTarget(TextureId target, std::optional<Color> clear) {
  ++versions_[target.id];
  ++targets_;
  device_.BeginTarget(target, clear);
}

void DirtyRectDevice::EndTarget() {
  device_.EndTarget();
  targets_ = std::max(0, targets_ - 1);
}

std::vector<RectF> DirtyRectDevice::Changes(const std::vector<Draw>& before, const std::vector<Draw>& now) {
  std::vector<RectF> rects;
  auto changed = [&](const Draw& d) { MarkDraw(rects, d.vertices, d.indices, d.bounds); };
  // Draws found in both frames in the same order leave their pixels as they were wherever
  // nothing else changed; every other draw, gone or new, marks its rectangle.
  auto find = [](const std::vector<Draw>& in, size_t from, const Draw& d) {
    for (size_t k = from; k < in.size() && k < from + kLookAhead; ++k)
      if (in[k] == d) return k;
    return in.size();
  };
  size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (before[i] == now[j]) {
      ++i, ++j;
      continue;
    }
    const size_t inLast = find(before, i + 1, now[j]);    // the draws before it went away
    const size_t inFrame = find(now, j + 1, before[i]);  // the draws before it are new
    if (inLast < before.size() && (inFrame == now.size() || inLast - i <= inFrame - j)) {
      while (i < inLast) changed(before[i++]);
    } else if (inFrame < now.size()) {
      while (j < inFrame) changed(now[j++]);
    } else {
      changed(before[i++]);
      changed(now[j++]);
    }
  }
  while (i < before.size()) changed(before[i++]);
  while (j < now.size()) changed(now[j++]);
  JoinToFew(rects);
  return rects;
}

bool DirtyRectDevice::Covers(const Draw& d, const RectF& area, bool opaque) {
  if (d.blend == BlendMode::Additive || d.indices.size() != 6 || d.vertices.size() != 4) return false;
  if (opaque && d.texture && d.blend != BlendMode::Opaque) return false;
  glm::vec2 lo = d.vertices.front().position, hi = lo;
  for (const Vertex& v : d.vertices) {
    if (opaque && v.color.a < kOpaqueAlpha) return false;
    lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  }
  // Four corners of an upright box: each shares its x with one corner and its y with another.
  for (const Vertex& v : d.vertices)
    if ((v.position.x != lo.x && v.position.x != hi.x) || (v.position.y != lo.y && v.position.y != hi.y)) return false;
  const int first[] = {d.indices[0], d.indices[1], d.indices[2]};
  int shared = 0;
  for (int k = 3; k < 6; ++k) shared += std::count(first, first + 3, d.indices[k]) > 0;
  RectF box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  if (d.clipped) box = Intersect(box, d.clip);
  // Pixels are covered whole only well inside the box's edges, which the device rounds.
  return shared == 2 && box.x <= std::floor(area.x) && box.y <= std::floor(area.y) && Right(box) >= std::ceil(Right(area)) &&
         Bottom(box) >= std::ceil(Bottom(area));
}

void DirtyRectDevice::PlayIn(const RectF& area, bool cleared) {
  size_t from = 0;
  const glm::vec2 s(size());
  // Nothing under the last opaque box over the whole area shows: a screen-wide fade at its darkest.
  for (size_t k = frame_.size(); k-- > 0;)
    if (Covers(frame_[k], area)) {
      for (; k < frame_.size(); ++k)
        if (Overlap(frame_[k].bounds, area)) Play(frame_[k]);
      return;
    }
  if (backdrop_) {
    device_.DrawTexture(backdrop_, {0, 0, s.x, s.y}, Color::White(), {0, 0, 1, 1}, BlendMode::Opaque);
    from = backdropDraws_;
  } else if (!cleared) {
    device_.DrawTexture({}, area, clear_, {0, 0, 1, 1}, BlendMode::Opaque);
  }
  for (size_t k = from; k < frame_.size(); ++k)
    if (Overlap(frame_[k].bounds, area)) Play(frame_[k]);
}

void DirtyRectDevice::Play(const Draw& d) {
  if (d.clipped) device_.PushClip(d.clip);
  device_.DrawTriangles(d.texture, d.vertices, d.indices, d.blend);
  if (d.clipped) device_.PopClip();
}

size_t DirtyRectDevice::VeilOf(const std::vector<Draw>& draws, const RectF& screen) {
  for (size_t k = draws.size(); k-- > 0;) {
    const Draw& d = draws[k];
    if (d.texture || d.blend != BlendMode::Alpha || d.vertices.size() != 4) continue;
    const Color c = d.vertices.front().color;
    if (c.a >= kOpaqueAlpha || c.a <= 0) continue;
    if (std::all_of(d.vertices.begin(), d.vertices.end(), [&](const Vertex& v) { return v.color == c; }) && Covers(d, screen, false))
      return k;
  }
  return draws.size();
}

void DirtyRectDevice::DrawUnder(size_t veil, bool keeps) {
  const glm::ivec2 size = device_.size();
  const RectF screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  std::vector<Draw> over(std::make_move_iterator(frame_.begin() + static_cast<long>(veil)), std::make_move_iterator(frame_.end()));
  frame_.resize(veil);
  std::vector<RectF> changes;
  bool whole = !keeps || !underValid_ || size != underSize_ || !(clear_ == lastClear_);
  if (!whole) {
    changes = Changes(lastUnder_, frame_);
    double area = 0;
    for (const RectF& r : changes) area += Area(r);
    whole = area > kWholeShare * Area(screen);
  }
  if (whole) changes = {screen};
  device_.BeginTarget(under_, std::nullopt);
  for (const RectF& r : changes) {
    device_.PushClip(r);
    PlayIn(r, false);
    device_.PopClip();
  }
  device_.EndTarget();
  device_.DrawTexture(under_, screen, Color::White(), {0, 0, 1, 1}, BlendMode::Opaque);
  for (const Draw& d : over) Play(d);
  underValid_ = true;
  underSize_ = size;
  lastUnder_ = frame_;
  frame_.insert(frame_.end(), std::make_move_iterator(over.begin()), std::make_move_iterator(over.end()));
}

void DirtyRectDevice::Release() {
  if (under_) device_.DestroyTexture(under_);
  under_ = {};
  underValid_ = false;
  lastUnder_.clear();
}

void DirtyRectDevice::EndFrame() {
  const glm::ivec2 size = device_.size();
  const double screen = static_cast<double>(size.x) * size.y;
  const RectF screenRect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  // Under a veil (a fade) every pixel changes, yet what is under it mostly does not: that is
  // kept in a texture of its own, drawn again where it changed, and copied under the veil.
  // The frame after the veil went is that texture again, where it changed, rather than all of it.
  const size_t veil = VeilOf(frame_, screenRect);
  const bool veiled = veil < frame_.size();
  if (veiled && !under_) under_ = device_.CreateTargetTexture(size);
  if ((veiled || underValid_) && under_ && device_.TextureSize(under_) == size) {
    const bool keeps = device_.BeginFrameKeeping();
    if (!keeps) device_.BeginFrame(clear_);
    DrawUnder(veil, keeps);
    underValid_ = veiled;
    redrawn_ = screen;
    return Finish(size);
  }
  underValid_ = false;
  std::vector<RectF> changes;
  bool whole = !drawnBefore_ || size != lastSize_ || !(clear_ == lastClear_);
  if (!whole) {
    changes = Changes(last_, frame_);
    double area = 0;
    for (const RectF& r : changes) area += Area(r);
    whole = area > kWholeShare * screen || !device_.BeginFrameKeeping();
  }
  if (whole) {
    device_.BeginFrame(clear_);
    PlayIn({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, true);
    redrawn_ = screen;
  } else {
    redrawn_ = 0;
    for (const RectF& r : changes) {
      device_.PushClip(r);
      PlayIn(r, false);
      device_.PopClip();
      redrawn_ += Area(r);
    }
  }
  Finish(size);
}

void DirtyRectDevice::Finish(glm::ivec2 size) {
  device_.EndFrame();
  const RectF screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  covered_ = std::any_of(frame_.begin(), frame_.end(), [&](const Draw& d) { return Covers(d, screen); });
  drawnBefore_ = true;
  lastSize_ = size;
  lastClear_ = clear_;
  std::swap(last_, frame_);
  frame_.clear();
}

}  // namespace rw
