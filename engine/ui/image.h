#pragma once
#include <memory>

#include "engine/ui/graphic.h"

namespace rw {

class Sprite;
class Material;

enum class ImageType { Simple, Filled };
// Radial360 starts at fillOrigin 0 bottom, 1 right, 2 top, 3 left; Horizontal at 0 left, 1 right;
// Vertical at 0 bottom, 1 top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or plain colour) stretched over the rectangle, optionally only a fraction of it
// (progress bars, radial timers). A material with the CircleMask shader draws the rectangle
// except a circle of `_Radius` canvas units around `_Center` (canvas units from the pivot).
class Image final : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Material> material;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  void Fields(FieldVisitor& v) override;
  void Draw(UiDrawList& list) override;

  void SetFillAmount(float amount);
  // Sizes the rectangle to the sprite's natural pixels (canvas units).
  void SetNativeSize();

 private:
  void DrawFilled(UiDrawList& list);
  void DrawCircleMask(UiDrawList& list);
};

}  // namespace rw
