#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace rw {

class Button;

// The one button of every rewarded video: clickable only while a video is ready, and its
// owner's reward runs only for a video watched to the end.
class VideoBtn : public Behaviour {
 public:
  Ref<Button> btn;
  Ref<GameObject> mask;
  std::function<void()> RewardCallback;
  std::string placeString;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  void InitCallback(const std::string& placestr, std::function<void()> rewardCallback);
  // What a click does: ask the service for the video of this placement.
  void ShowVideo();

 private:
  void RefreshState();
};

}  // namespace rw
