#pragma once
#include "engine/core/component.h"

namespace rw {

// Changes the game-time scale and keeps the physics step in proportion.
class TimeManager : public Behaviour {
 public:
  float defaultTimeScale = 1;
  float defaultFixedDeltaTime = 0.02f;

  // The loaded instance, or a new one on an object named after the class, kept across scenes.
  static TimeManager& Get(World& world);

  void Awake() override;
  void ChangeTimeScale(float timeScale);
  void Reset();
  void Stop();
};

}  // namespace rw
