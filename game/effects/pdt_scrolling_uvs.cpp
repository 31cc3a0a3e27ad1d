/*
 * Advances a texture offset by rate times frame time in LateUpdate and writes it to the renderer's
 * shared material.
 */
#include "game/effects/pdt_scrolling_uvs.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(PDT_ScrollingUVs);

void PDT_ScrollingUVs::Fields(FieldVisitor& v) {
  v("uvAnimationRate", uvAnimationRate);
  v("textureName", textureName);
  v("uvOffset", uvOffset);
}

void PDT_ScrollingUVs::LateUpdate() {
  // The offset grows even while the renderer is disabled and is not wrapped: rate 1 gives 10 after
  // ten seconds.
  uvOffset += uvAnimationRate * time().deltaTime;
  Renderer* renderer = GetComponent<Renderer>();
  if (renderer && renderer->enabled() && renderer->sharedMaterial())
    renderer->sharedMaterial()->SetTextureOffset(textureName, uvOffset);
}

}  // namespace rw
