#include "engine/render/static_layer.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {

// Frames a drawer must stay the same before it joins the texture: things that move only on
// physics steps or every other frame would otherwise redraw the texture all the time.
constexpr int kSettleFrames = 30;
// The texture is drawn a band a frame, so that making it weighs on no frame much.
constexpr int kBands = 8;

}  // namespace

void StaticLayer::CountUnchanged(const DrawRecorder& frame, const std::vector<Item>& items) {
  const auto& commands = frame.commands();
  std::vector<int> unchanged(items.size(), 0);
  for (size_t i = 0; i < items.size() && i < drawers_.size(); ++i) {
    const Item& item = items[i];
    const auto& before = draws_[i];
    if (item.drawer == drawers_[i] && item.end - item.begin == before.size() &&
        std::equal(before.begin(), before.end(), commands.begin() + item.begin))
      unchanged[i] = unchangedFrames_[i] + 1;
  }
  unchangedFrames_ = std::move(unchanged);
  drawers_.resize(items.size());
  draws_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    drawers_[i] = items[i].drawer;
    if (unchangedFrames_[i] == 0) draws_[i].assign(commands.begin() + items[i].begin, commands.begin() + items[i].end);
  }
}

size_t StaticLayer::RunOf(int frames) const {
  size_t run = 0;
  while (run < unchangedFrames_.size() && unchangedFrames_[run] >= frames) ++run;
  return run;
}

void StaticLayer::Draw(DirtyRectDevice& device, const DrawRecorder& frame, const std::vector<Item>& items, Color clear) {
  if (device.size() != size_) Release(&device);
  if (!(clear == clear_)) Forget();
  // Made long before it is first drawn: making a texture of the screen's size costs a few
  // milliseconds, too much for the frame that also draws its first band.
  if (!texture_) texture_ = device.CreateTargetTexture(size_);
  CountUnchanged(frame, items);
  clear_ = clear;
  // Keep the texture while everything in it stays the same, unless more has settled above it.
  const size_t settled = RunOf(kSettleFrames);
  if (RunOf(1) < cached_) cached_ = 0;        // something in it changed
  if (RunOf(1) < building_) building_ = 0;    // something being drawn into it changed: later
  // A texture still right grows to take in what settled since at most so often: drawers that
  // come to rest one after another would otherwise have it drawn again frame after frame.
  ++sinceRedraw_;
  if (building_ == 0 && settled > cached_ && (cached_ == 0 || sinceRedraw_ >= kSettleFrames)) {
    building_ = settled;
    band_ = 0;
    cached_ = 0;
  }
  if (building_ > 0 && DrawBand(device, frame, items[building_ - 1].end, clear) && ++band_ == kBands) {
    cached_ = building_;
    building_ = 0;
    sinceRedraw_ = 0;
  }
  // The cached draws are still played, for the device to tell what changed on screen; it copies
  // the texture wherever it has to draw them.
  const size_t cachedEnd = cached_ > 0 ? items[cached_ - 1].end : 0;
  frame.Replay(device, 0, cachedEnd);
  if (cached_ > 0) device.SetBackdrop(texture_);
  frame.Replay(device, cachedEnd, frame.commands().size());
}

bool StaticLayer::DrawBand(RenderDevice& device, const DrawRecorder& frame, size_t commands, Color clear) {
  if (!texture_) return false;
  const auto edge = [&](int band) { return std::floor(static_cast<float>(size_.y) * band / kBands); };
  const RectF band{0, edge(band_), static_cast<float>(size_.x), edge(band_ + 1) - edge(band_)};
  device.BeginTarget(texture_, std::nullopt);
  device.PushClip(band);
  device.DrawTexture({}, band, clear, {0, 0, 1, 1}, BlendMode::Opaque);
  frame.Replay(device, 0, commands);
  device.PopClip();
  device.EndTarget();
  return true;
}

void StaticLayer::Release(RenderDevice* device) {
  if (device && texture_) device->DestroyTexture(texture_);
  texture_ = {};
  size_ = device ? device->size() : glm::ivec2(0);
  Forget();
}

void StaticLayer::Forget() {
  cached_ = 0;
  building_ = 0;
  drawers_.clear();
  draws_.clear();
  unchangedFrames_.clear();
}

}  // namespace rw
