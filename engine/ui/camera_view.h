#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace rw {

class Camera;

// Shows what a camera sees inside this rectangle, at the widget's place in the draw order: a
// live model over a screen. The first enabled camera of `cameras` on an active object draws;
// mark such cameras `targetView` so that they are never the main view, and the widget not a
// raycast target.
class CameraView final : public Graphic {
 public:
  std::vector<Ref<Camera>> cameras;

  void Fields(FieldVisitor& v) override;
  void Draw(UiDrawList& list) override;
};

}  // namespace rw
