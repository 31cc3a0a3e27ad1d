/*
 * Scales game time through the world's clock and restores it from the values Awake recorded. Those
 * values must be taken before the first change, or Reset would return to an altered speed.
 */
#include "game/core/time_manager.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

RW_REGISTER_COMPONENT(TimeManager);

TimeManager& TimeManager::Get(World& world) {
  if (auto* found = world.FindObjectOfType<TimeManager>(true)) return *found;
  GameObject& go = world.CreateObject("TimeManager");
  world.DontDestroyOnLoad(go);
  return go.AddComponent<TimeManager>();
}

void TimeManager::Awake() {
  defaultTimeScale = world().time().timeScale;
  defaultFixedDeltaTime = world().time().fixedDeltaTime;
}

void TimeManager::ChangeTimeScale(float timeScale) {
  world().time().timeScale = timeScale;
  // Multiplies the recorded step, not the current one, so repeated calls don't compound: 0.02 at
  // scale 0.5 gives 0.01 each time.
  world().time().fixedDeltaTime = defaultFixedDeltaTime * timeScale;
}

void TimeManager::Reset() {
  Log::Debug("Time:Reset to {}", defaultFixedDeltaTime);
  world().time().fixedDeltaTime = defaultFixedDeltaTime;
  world().time().timeScale = defaultTimeScale;
}

void TimeManager::Stop() {
  Log::Debug("Time:stop");
  // The physics step is left as it was; scaling it too would make it 0.
  world().time().timeScale = 0;
}

}  // namespace rw
