#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"

namespace rw {

class WaterStream;

// Shoots its water stream once something flushes it open, and keeps shooting.
class Hydrant : public Behaviour, public IFlushInterface {
 public:
  Ref<WaterStream> stream;
  Ref<Transform> launchPoint;
  bool startLaunch = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  // Opens the hydrant: the stream shows and the jet runs from now on.
  void Flush() override;

 private:
  Ref<GameObject> sound_;
};

}  // namespace rw
