#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class FireSource;

// The list of a fire level's fires; the game manager asks it whether all are out.
class FireManager : public Behaviour {
 public:
  static inline Ref<FireManager> Instance;

  std::vector<Ref<FireSource>> fires;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // True when no listed fire still burns (also when none is listed).
  bool CheckAllFireFinished() const;
};

}  // namespace rw
