#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace rw {

// A falling load that kills the tags it is told to, optionally harmless once it has landed.
class FallingTrap : public Behaviour {
 public:
  bool isCollisionPlayer = false;
  bool isCollision = false;
  std::vector<std::string> killTags;
  bool isCloseCollision = false;

  void Fields(FieldVisitor& v) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Touch(GameObject& other);
};

}  // namespace rw
