#pragma once
#include <functional>

// What the game manager asks of screens and level objects that other folders build. A call
// that finds no implementation on its object (or in the level) does nothing.

namespace rw {

// The hero's walk (TargetController).
struct IMoveStarter {
  virtual ~IMoveStarter() = default;
  virtual void StartMove() = 0;
};

}  // namespace rw
