#pragma once

#include "engine/core/fields.h"

namespace rw {

// The plain loader's level count (data/ScriptableObject/LevelsDATA.json); its place is the same
// persisted LastLevel as the catalogue's.
struct LevelsDATA {
  int levelAmount = 1;

  void Fields(FieldVisitor& v);

  int LastLevel() const;
  void SetLastLevel(int level);
  // LastLevel while it is an authored level, else a random earlier one (1 when there is one level).
  int LastScene() const;
  int NextLevel() const { return LastScene(); }
};

}  // namespace rw
