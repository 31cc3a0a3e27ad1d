/*
 * Sums per-frame rates in Update and writes their mean to the label, with a matching colour, each
 * time the interval runs out. Without a Text it disables itself.
 */
#include "game/debug/pdt_fps.h"

#include <fmt/format.h>

#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"

namespace rw {

RW_REGISTER_COMPONENT(PDT_FPS);

void PDT_FPS::Fields(FieldVisitor& v) { v("updateInterval", updateInterval); }

void PDT_FPS::Awake() {
  text_.Reset(GetComponent<Text>());
  if (!text_) {
    Log::Warning("{}: the frame-rate label needs a Text on its object", name());
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void PDT_FPS::Update() {
  // Real time: a paused game (time scale 0) still draws frames, and 1 / 0 would poison the sum.
  const float dt = time().unscaledDeltaTime;
  if (dt <= 0) return;
  timeleft -= dt;
  // This averages rates, not time: frames of 0.01 s and 0.04 s show (100 + 25) / 2 = 62.50.
  accum += 1 / dt;
  ++frames;
  if (timeleft > 0) return;
  // At least one frame has been counted by now, so the divisor is not 0.
  const float fps = accum / frames;
  text_->SetText(fmt::format("{:.2f} FPS", fps));
  text_->color = ColorFor(fps);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

Color PDT_FPS::ColorFor(float fps) {
  if (fps < 10) return kRed;
  if (fps < 30) return kYellow;
  return kGreen;
}

}  // namespace rw
