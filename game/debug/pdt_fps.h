#pragma once
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rw {

class Text;

// Shows the frame rate, averaged over `updateInterval`, in the Text of its object.
class PDT_FPS : public Behaviour {
 public:
  static constexpr Color kRed{1, 0.2f, 0.2f, 1};
  static constexpr Color kYellow{1, 0.85f, 0.1f, 1};
  static constexpr Color kGreen{0.2f, 0.9f, 0.3f, 1};

  float updateInterval = 0.5f;  // seconds
  float accum = 0;              // sum of per-frame rates
  int frames = 0;
  float timeleft = 0;  // seconds left in this interval

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Red below 10 frames a second, yellow below 30, green from 30.
  static Color ColorFor(float fps);

 private:
  Ref<Text> text_;
};

}  // namespace rw
