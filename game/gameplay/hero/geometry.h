#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace rw {

class Renderer;
class SpriteRenderer;
struct MaterialInfo;

// Gives a block of the level the look (materials) of the chosen theme.
class Geometry : public Behaviour {
 public:
  std::shared_ptr<MaterialInfo> materialInfo;
  Ref<Renderer> top;
  std::vector<Ref<Renderer>> bottom;
  Ref<Renderer> left;
  Ref<Renderer> right;
  Ref<SpriteRenderer> bg;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace rw
