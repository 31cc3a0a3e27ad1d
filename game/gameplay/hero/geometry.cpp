/*
 * Puts a theme's materials on the renderers of one level block when the block starts, and names
 * the fields of both the theme asset and the block for the field visitor. The asset and the part
 * references must be filled in before Start, because the look is applied there in a single pass.
 */
#include "game/gameplay/hero/geometry.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/hero/material_info.h"

namespace rw {

RW_REGISTER_ASSET(MaterialInfo);
RW_REGISTER_COMPONENT(Geometry);

void MaterialInfo::Fields(FieldVisitor& v) {
  v("top", top);
  v("topColorInfo", topColorInfo);
  v("bottom", bottom);
  v("bottomColorInfo", bottomColorInfo);
  v("left", left);
  v("leftColorInfo", leftColorInfo);
  v("right", right);
  v("rightColorInfo", rightColorInfo);
  v("bg", bg);
  v("bgArray", bgArray);
}

void Geometry::Fields(FieldVisitor& v) {
  v("materialInfo", materialInfo);
  v("top", top);
  v("bottom", bottom);
  v("left", left);
  v("right", right);
  v("bg", bg);
}

void Geometry::Start() {
  if (!materialInfo) return;
  // Each part is optional: an empty reference is skipped and the remaining parts still get their
  // look.
  if (Renderer* r = top.Get()) r->SetSharedMaterial(materialInfo->top);
  for (const Ref<Renderer>& part : bottom)
    if (Renderer* r = part.Get()) r->SetSharedMaterial(materialInfo->bottom);
  if (Renderer* r = left.Get()) r->SetSharedMaterial(materialInfo->left);
  if (Renderer* r = right.Get()) r->SetSharedMaterial(materialInfo->right);
  if (SpriteRenderer* r = bg.Get()) r->sprite = materialInfo->bg;
}

}  // namespace rw
