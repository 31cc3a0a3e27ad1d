/*
 * Dresses a gem socket from a table keyed by gem type, then watches its trigger for a matching
 * gem. The first match is taken: its physics stops, it is moved onto the socket and triggered, and
 * the socket's light starts to pulse. isTrigger is set at that moment and shuts out later gems.
 */
#include "game/gameplay/traps/trigger_trap.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/color_util.h"
#include "game/gameplay/pickups/gem.h"

namespace rw {

RW_REGISTER_COMPONENT(TriggerTrap);

void AnimationInfo::Fields(FieldVisitor& v) {
  v("AnimationName", AnimationName);
  v("gem", gem);
  v("bottom", bottom);
  v("mark", mark);
  v("lightColor", lightColor);
}

void TriggerTrap::Fields(FieldVisitor& v) {
  v("gemType", gemType);
  v("bottom", bottom);
  v("mark", mark);
  v("gem_a", gem_a);
  v("gemLight", gemLight);
  v("AnimationInfoArray", AnimationInfoArray);
}

void TriggerTrap::Awake() {
  for (const AnimationInfo& info : AnimationInfoArray) {
    // The loop runs to the end, so if two entries share the type, the later one wins. With no
    // matching entry the renderers keep what they already show.
    if (info.AnimationName != gemType) continue;
    if (bottom) bottom->sprite = info.bottom;
    if (mark) mark->sprite = info.mark;
    if (gem_a) gem_a->sprite = info.gem;
    // Alpha 0 hides the light until the fade in OnTriggerEnter2D raises it.
    if (gemLight) gemLight->color = ColorUtil::GetColor(info.lightColor).WithAlpha(0);
  }
}

void TriggerTrap::OnTriggerEnter2D(Collider2D& other) {
  if (isTrigger) return;
  // The gem may sit anywhere in what entered: a load can carry one.
  for (Gem* gem : other.gameObject().GetComponentsInChildren<Gem>(true)) {
    // Tested again for each gem, since one entering object may hold several that match and the
    // socket takes one.
    if (isTrigger) return;
    if (gem->gemType() != gemType) continue;
    isTrigger = true;
    // With simulation off, physics no longer pulls the gem away from the place it is given below.
    if (auto* body = gem->GetComponent<Rigidbody2D>()) body->SetSimulated(false);
    // The position comes from the parent when there is one, but the rotation is taken from this
    // object.
    Transform* place = transform().parent() ? transform().parent() : &transform();
    gem->transform().SetPosition(place->position());
    gem->transform().SetRotation(transform().rotation());
    if (gem->gemSprite) {
      gem->gemSprite->sortingLayerName = "BackGround";
      gem->gemSprite->sortingOrder = -1;
    }
    gem->Trigger(transform());
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->diamondSound, false);
    if (gemLight) {
      gemLight->gameObject().SetActive(true);
      Ref<SpriteRenderer> light = gemLight;
      // Alpha runs from its current value to 1 and back, two seconds each way, without end;
      // OnDestroy stops it by the same gemLight target.
      world().system<TweenManager>()
          .Fade(*gemLight, [light] { return light ? light->color : Color::Clear(); },
                [light](const Color& c) { if (light) light->color = c; }, 1, kLightSeconds)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Yoyo);
    }
    if (auto* collider = gem->GetComponent<Collider2D>()) collider->SetEnabled(false);
  }
}

void TriggerTrap::OnDestroy() {
  if (gemLight) world().system<TweenManager>().Kill(*gemLight);
}

}  // namespace rw
