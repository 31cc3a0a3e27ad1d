#pragma once
#include <memory>

#include "engine/core/component.h"

namespace rw {

struct LevelsDATA;

// A plain start scene: loads the level scene whose build number is the player's level.
class Loader : public Behaviour {
 public:
  std::shared_ptr<LevelsDATA> levelsDATA;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace rw
