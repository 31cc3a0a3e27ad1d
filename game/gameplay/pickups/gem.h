#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/gameplay/pickups/gem_type.h"

namespace rw {

class SpriteRenderer;

// A coloured piece that sets off its mechanism once its socket (TriggerTrap) takes it.
class Gem : public Behaviour {
 public:
  Ref<Transform> targetObj;
  Ref<SpriteRenderer> targetGem;  // the indicator elsewhere in the level
  Ref<SpriteRenderer> gemSprite;

  virtual GemType gemType() const = 0;
  // Called by the socket once it has placed this gem at its own transform.
  virtual void Trigger(Transform& trigger) = 0;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

 protected:
  // Lights the indicator and both glows; every kind ends its Trigger here.
  void FinishTrigger();
  void MoveToTrigger(Transform& trigger);

 private:
  static void Glow(SpriteRenderer& source, const std::string& layer, int order, bool keepRotation);
};

}  // namespace rw
