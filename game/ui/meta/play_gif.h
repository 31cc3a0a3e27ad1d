#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rw {

class Image;
class Sprite;

// A frame-by-frame picture animation on the Image of its object: the first frame at once,
// then one every 1 / playSpeed seconds; without Loop it stays on the last frame.
class PlayGif : public Behaviour {
 public:
  std::vector<std::shared_ptr<Sprite>> UIArray;
  bool Loop = false;
  float playSpeed = 10;  // frames per second
  float interval = 0;    // seconds per frame, set when first activated
  Ref<Image> image;
  bool isRun = false;
  float timer = 0;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;

 private:
  Routine Play();
};

}  // namespace rw
