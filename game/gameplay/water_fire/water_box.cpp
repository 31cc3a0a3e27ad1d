/*
 * Saves the fires it touches and tells rope listeners to fade through ropeFade_. A trigger contact
 * does no more than that, while a solid one also stops the box and plays the splash at the fire's
 * position. Kill bursts the box where it is and destroys it, without raising the rope event.
 * Bucket is registered as its own component but inherits all of this.
 */
#include "game/gameplay/water_fire/water_box.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/traps/inert_body.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterBox);
RW_REGISTER_COMPONENT(Bucket);

void WaterBox::Fields(FieldVisitor& v) { v("waterExplosion", waterExplosion); }

ISaveInterface* WaterBox::AsFire(GameObject& object) {
  // Both the tag and the interface are required; callers take null to mean that the object is not
  // a fire.
  return object.CompareTag("Fire") ? object.GetComponent<ISaveInterface>() : nullptr;
}

void WaterBox::OnTriggerEnter2D(Collider2D& other) {
  ISaveInterface* fire = AsFire(other.gameObject());
  if (!fire) return;
  // Raised for a fire that is already out as well, since AsFire does not look at its state.
  ropeFade_.Raise();
  fire->Save();
}

void WaterBox::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  ISaveInterface* fire = other ? AsFire(*other) : nullptr;
  if (!fire) return;
  ropeFade_.Raise();
  fire->Save();
  InertBody::Stop(gameObject(), false);
  Splash(other->transform().position());
}

void WaterBox::Kill() {
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  InertBody::Stop(gameObject(), true);
  // Comes before Destroy, because Splash unparents the effect that may still be a child of this
  // box.
  Splash(transform().position());
  world().Destroy(gameObject());
}

// The splash lives outside the box so that it outlasts a burst box; re-showing it replays it.
void WaterBox::Splash(glm::vec3 at) {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySplash();
  if (!waterExplosion) return;
  waterExplosion->transform().SetParent(nullptr);
  waterExplosion->transform().SetPosition(at);
  waterExplosion->SetActive(false);
  waterExplosion->SetActive(true);
}

}  // namespace rw
