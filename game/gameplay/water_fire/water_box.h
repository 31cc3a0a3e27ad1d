#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/rope/rope_fade_source.h"

namespace rw {

// A hanging container of water: fire that meets it goes out and the ropes it hangs from fade.
class WaterBox : public Behaviour, public IKillInterface, public IRopeFadeSource {
 public:
  Ref<GameObject> waterExplosion;  // the splash, moved to where it happens and replayed

  void Fields(FieldVisitor& v) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  Event<>& OnRopeFade() override { return ropeFade_; }
  // Bursts: hidden, still, splashes where it is and goes away.
  void Kill() override;

  // A fire is a "Fire"-tagged object that can be saved.
  static ISaveInterface* AsFire(GameObject& object);

 private:
  void Splash(glm::vec3 at);

  Event<> ropeFade_;
};

// The bucket look of a water box; it behaves the same.
class Bucket : public WaterBox {};

}  // namespace rw
