#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Button;
class VideoBtn;
struct TreasureData;

// The screen a chest opens: the piece joins the pending ones as the screen shows; a video
// reveals the collection's oldest pending piece, declining keeps it pending.
class TreasureRewardPanel : public Behaviour {
 public:
  Ref<VideoBtn> videoBtn;
  Ref<Button> noThankBtn;
  TreasureData* treasureData = nullptr;  // a catalogue record, alive for the whole run
  std::function<void()> callback;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  void OpenPanel(TreasureData& piece, std::function<void()> onClosed);

 private:
  void OnReward();
  void OnDecline();
};

}  // namespace rw
