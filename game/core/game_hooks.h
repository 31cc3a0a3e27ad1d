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

// The model preview (ModelPanel).
struct IModelPreview {
  virtual ~IModelPreview() = default;
  virtual void ShowInGameOver(int dir) = 0;
  virtual void ShowInSkinPanel() = 0;
};

// The skin-unlock offer after every fifth level (UnlockPanel).
struct IUnlockOffer {
  virtual ~IUnlockOffer() = default;
  virtual void Open(std::function<void()> closeCallback) = 0;
};

}  // namespace rw
