#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rw {

// Tints the decoration parts of a hero model (everything besides "Body") for the model's owner.
class DecorationController : public Behaviour {
 public:
  std::vector<Ref<GameObject>> decorations;  // each with a renderer

  void Fields(FieldVisitor& v) override;
  // `color` when value is true, opaque black otherwise, as each renderer's "_Color".
  void SetVisible(bool value, Color color);
};

}  // namespace rw
