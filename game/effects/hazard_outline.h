#pragma once
#include <vector>

#include "engine/core/component.h"

namespace rw {

class LineRenderer;

// A high-contrast frame and stripes over a lethal object's colliders, so that danger never rests
// on colour alone: dark under light, redrawn each frame as the object moves.
class HazardOutline : public Behaviour {
 public:
  static constexpr int kStripes = 3;

  void Start() override;
  void LateUpdate() override;

  // Puts an outline on every lethal object of the world that has none (the setting is on).
  static void OutlineAll(World& world);
  static void RemoveAll(World& world);

 private:
  LineRenderer& MakeLine(float width, bool dark);

  std::vector<Ref<LineRenderer>> frames_;   // dark, then light
  std::vector<Ref<LineRenderer>> stripes_;
};

}  // namespace rw
