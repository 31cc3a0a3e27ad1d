#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace rw {

class ParticleSystem;

// Replays a particle effect when its key goes down, once the last burst has run out.
class PDT_EffectButton : public Behaviour {
 public:
  std::string button;  // a key name ("space")
  Ref<ParticleSystem> ps;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  std::optional<Key> key_;
};

}  // namespace rw
