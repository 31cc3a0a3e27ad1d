/*
 * Recolours the listed parts when AvatarController::SetVisible passes on the body's colour.
 */
#include "game/gameplay/hero/decoration_controller.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(DecorationController);

void DecorationController::Fields(FieldVisitor& v) { v("decorations", decorations); }

void DecorationController::SetVisible(bool value, Color color) {
  // Empty references and objects without a renderer are skipped, so gaps in the authored list do
  // no harm.
  for (const Ref<GameObject>& decoration : decorations)
    if (GameObject* go = decoration.Get())
      if (Renderer* r = go->GetComponent<Renderer>()) r->material().SetColor("_Color", value ? color : Color::Black());
}

}  // namespace rw
