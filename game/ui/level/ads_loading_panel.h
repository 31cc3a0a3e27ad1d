#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rw {

class Button;
class Text;

// Shown while a video is being fetched: a turning spinner over a counter that runs down, and the
// panel goes away on its own at zero.
class AdsLoadingPanel : public Behaviour {
 public:
  Ref<Button> btn;
  Ref<Transform> loadingCircle;
  Ref<Text> countdown;
  int countdownTime = 9;
  bool startLoading = false;
  std::function<void()> _videoHandleRewarded, _videoHandleOpened, _videoHandleClosed;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Open(std::function<void()> handleRewarded, std::function<void()> handleOpened,
            std::function<void()> handleClosed);
  void Close();

 private:
  Routine Countdown();
  RoutineHandle countdown_;
};

}  // namespace rw
