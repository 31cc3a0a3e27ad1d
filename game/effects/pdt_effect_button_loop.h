#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace rw {

class ParticleSystem;
class Toggle;

// A looping effect switched by a toggle, and by a key that flips the toggle.
class PDT_EffectButtonLoop : public Behaviour {
 public:
  std::string button;  // a key name; empty: the toggle alone
  Ref<Toggle> myToggle;
  Ref<ParticleSystem> ps;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Start() override;
  void Update() override;
  // Emission follows the toggle.
  void offOnButton();

 private:
  std::optional<Key> key_;
};

}  // namespace rw
