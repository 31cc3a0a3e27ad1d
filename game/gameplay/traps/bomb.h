#pragma once
#include <string>

#include "engine/core/component.h"
#include "game/core/game_interfaces.h"

namespace rw {

// Explodes on contact (rope links never set it off) and kills and pushes what is in its radius.
class Bomb : public Behaviour, public IKillInterface {
 public:
  static constexpr float kFuse = 0.3f;  // seconds from a kill to the blast: blasts chain
  static constexpr float kEffectScale = 1.5f;

  float explosionRadius = 2;
  std::string explosionEffect;  // template of the blast
  float explosionForce = 1000;
  bool isColliderFloor = true;  // floor contact detonates it

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  // Detonates after the fuse.
  void Kill() override;
  void Explode();
};

}  // namespace rw
