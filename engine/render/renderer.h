#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace rw {

class DrawContext;
class Material;

// Base of everything the render system draws in the world: sorting layer (a name from
// project.json's sortingLayers), order in layer, and a material.
class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Fields(FieldVisitor& v) override;

  // The material shared with every drawer that uses the same asset.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }
  // This drawer's own material: a copy of the shared one, made on first use (so changes stay local).
  Material& material();

  // Called by the render system in sorted order.
  virtual void Draw(DrawContext& context) = 0;

 private:
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;
};

}  // namespace rw
