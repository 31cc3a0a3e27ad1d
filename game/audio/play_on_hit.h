#pragma once
#include "engine/core/component.h"

namespace rw {

// Reports hard impacts of its object to the sound manager (whose hit cue is silent).
class PlayOnHit : public Behaviour {
 public:
  float trashhold = 30;  // impacts slower than this (speed squared) stay silent

  void Fields(FieldVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  bool IsHit(const Collision2D& collision) const;
};

}  // namespace rw
