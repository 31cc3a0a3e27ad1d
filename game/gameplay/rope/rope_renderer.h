#pragma once
#include <vector>

#include "engine/core/component.h"

namespace rw {

class LineRenderer;

// Draws one rope as a smooth line through its links; fades the line out and removes the rope
// when asked.
class RopeRenderer : public Behaviour {
 public:
  float details = 0.15f;  // segment size of the smoothing, world units
  bool isFading = false;  // set by the rope: fade over 1 s, then destroy the rope

  static constexpr float kFadeSeconds = 1;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Entries whose objects are gone are skipped.
  void DrawRope(const std::vector<Ref<Transform>>& chainList);
  LineRenderer* line() const;

 private:
  void StartFade();

  Ref<LineRenderer> line_;
};

}  // namespace rw
