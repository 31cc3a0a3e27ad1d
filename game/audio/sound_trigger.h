#pragma once
#include <memory>

#include "engine/core/component.h"

namespace rw {

class AudioClip;

// Sounds once whenever a floor piece enters one of this object's trigger volumes.
class SoundTrigger : public Behaviour {
 public:
  std::shared_ptr<AudioClip> triggerSound;

  void Fields(FieldVisitor& v) override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace rw
