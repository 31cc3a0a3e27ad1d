#pragma once
#include <functional>

#include "game/core/game_hooks.h"
#include "game/core/mono_singleton.h"

namespace rw {

class Button;
class Image;

// The skin-unlock offer after every fifth level. For now it shows a random locked skin and closes;
// unlocking it with a rewarded video comes with the skin screens.
class UnlockPanel : public MonoSingleton<UnlockPanel>, public IUnlockOffer {
 public:
  Ref<Button> closeBtn;
  Ref<Image> icon;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Open(std::function<void()> closeCallback) override;
  void Close();

 private:
  std::function<void()> closeCallback_;
};

}  // namespace rw
