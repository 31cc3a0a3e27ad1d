#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"

namespace rw {

class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;

// A board carrying spikes: killed, it shatters and takes its spikes with it.
class BrokenBoardEffect : public Behaviour, public IKillInterface {
 public:
  Ref<ParticleSystem> fractureEffect;
  Ref<GameObject> spikeTrapArray;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Kill() override;

 private:
  Ref<SpriteRenderer> picture_;
  Ref<BoxCollider2D> box_;
};

}  // namespace rw
