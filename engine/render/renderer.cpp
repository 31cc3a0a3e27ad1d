/*
 * Visits the fields shared by all drawers and gives a drawer its own material on demand.
 */
#include "engine/render/renderer.h"

#include "engine/assets/field_codec.h"
#include "engine/render/material.h"

namespace rw {

void Renderer::Fields(FieldVisitor& v) {
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
  v("material", sharedMaterial_);
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    // With no shared material set, the drawer starts from a default one.
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *sharedMaterial_;
}

}  // namespace rw
