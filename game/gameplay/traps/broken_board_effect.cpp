/*
 * Shatters a board on Kill by hiding its spikes, switching off its sprite and box collider and
 * playing the fracture effect, while the board object itself stays. Awake caches the sprite and
 * collider; a part that is absent is skipped.
 */
#include "game/gameplay/traps/broken_board_effect.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(BrokenBoardEffect);

void BrokenBoardEffect::Fields(FieldVisitor& v) {
  v("fractureEffect", fractureEffect);
  v("spikeTrapArray", spikeTrapArray);
}

void BrokenBoardEffect::Awake() {
  picture_ = GetComponent<SpriteRenderer>();
  box_ = GetComponent<BoxCollider2D>();
}

void BrokenBoardEffect::Kill() {
  if (spikeTrapArray) spikeTrapArray->SetActive(false);
  if (picture_) picture_->SetEnabled(false);
  if (box_) box_->SetEnabled(false);
  if (fractureEffect) fractureEffect->Play();
}

}  // namespace rw
