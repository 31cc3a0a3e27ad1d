#pragma once
#include <functional>

#include "game/core/game_hooks.h"
#include "game/core/mono_singleton.h"

namespace rw {

class Button;

// The skin-unlock offer after every fifth level. For now it shows the offer and closes; the
// rewarded-video unlock of a random locked skin comes with the skin screens.
class UnlockPanel : public MonoSingleton<UnlockPanel>, public IUnlockOffer {
 public:
  Ref<Button> closeBtn;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Open(std::function<void()> closeCallback) override;
  void Close();

 private:
  std::function<void()> closeCallback_;
};

}  // namespace rw
