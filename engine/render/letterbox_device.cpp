/*
 * Moves drawing from picture coordinates to the surface by adding the picture's corner to vertices
 * and clips; texture calls pass straight through. Beginning a frame fixes the picture in frame_
 * and pushes it as the outermost clip, which EndFrame pops, so the pushes and pops between must
 * balance. While a target is drawn the offset is zero.
 */
#include "engine/render/letterbox_device.h"

#include <algorithm>
#include <cmath>

namespace rw {

RectF LetterboxDevice::picture() const {
  const glm::vec2 s(surface_.size());
  // The tighter axis decides: a 4:3 shape on 1920x1080 gets min(480, 360) = 360, so the picture is
  // 1440x1080 at x 240.
  const float scale = std::min(s.x / shape_.x, s.y / shape_.y);
  // Whole pixels, so the picture's edges stay sharp.
  const float w = std::max(1.f, std::floor(shape_.x * scale)), h = std::max(1.f, std::floor(shape_.y * scale));
  return {std::floor((s.x - w) / 2), std::floor((s.y - h) / 2), w, h};
}

glm::vec2 LetterboxDevice::ToPicture(glm::vec2 surfacePoint) const {
  const RectF p = picture();
  return surfacePoint - glm::vec2(p.x, p.y);
}

glm::ivec2 LetterboxDevice::size() const {
  const RectF p = picture();
  return {static_cast<int>(p.w), static_cast<int>(p.h)};
}

TextureId LetterboxDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
  return surface_.CreateTexture(width, height, rgba);
}
void LetterboxDevice::UpdateTexture(TextureId texture, int width, int height, const uint8_t* rgba) {
  surface_.UpdateTexture(texture, width, height, rgba);
}
void LetterboxDevice::DestroyTexture(TextureId texture) { surface_.DestroyTexture(texture); }
glm::ivec2 LetterboxDevice::TextureSize(TextureId texture) const { return surface_.TextureSize(texture); }

void LetterboxDevice::BeginFrame(Color clear) {
  frame_ = picture();
  // Black covers the whole surface and so makes the bars; the caller's colour then fills only the
  // picture.
  surface_.BeginFrame(Color::Black());
  surface_.PushClip(frame_);
  surface_.FillRect(frame_, clear);
}

bool LetterboxDevice::BeginFrameKeeping() {
  if (!surface_.BeginFrameKeeping()) return false;
  // Nothing is cleared, so the bars stay as the earlier frame left them.
  frame_ = picture();
  surface_.PushClip(frame_);
  return true;
}

void LetterboxDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                    BlendMode blend) {
  // The caller's vertices are const, so a copy is moved, in a buffer reused between calls.
  scratch_.assign(vertices.begin(), vertices.end());
  for (Vertex& v : scratch_) v.position += Origin();
  surface_.DrawTriangles(texture, scratch_, indices, blend);
}

void LetterboxDevice::PushClip(const RectF& rect) {
  const glm::vec2 o = Origin();
  surface_.PushClip({rect.x + o.x, rect.y + o.y, rect.w, rect.h});
}
void LetterboxDevice::PopClip() { surface_.PopClip(); }

void LetterboxDevice::EndFrame() {
  surface_.PopClip();
  surface_.EndFrame();
}

glm::vec2 LetterboxDevice::Origin() const { return inTarget_ ? glm::vec2(0) : glm::vec2(frame_.x, frame_.y); }

TextureId LetterboxDevice::CreateTargetTexture(glm::ivec2 size) { return surface_.CreateTargetTexture(size); }

// A target is a picture of its own: drawing into it is not moved to the picture's place.
void LetterboxDevice::BeginTarget(TextureId target, std::optional<Color> clear) {
  inTarget_ = true;
  surface_.BeginTarget(target, clear);
}

void LetterboxDevice::EndTarget() {
  surface_.EndTarget();
  inTarget_ = false;
}

// Saving and reading pass to the surface unchanged, with no cropping to the picture.
bool LetterboxDevice::SavePng(const std::filesystem::path& file) { return surface_.SavePng(file); }
bool LetterboxDevice::ReadPixels(std::span<uint8_t> rgba) { return surface_.ReadPixels(rgba); }

}  // namespace rw
