#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/input/input_script.h"

namespace rw {

class GameObject;

// Plays an input script on a fresh copy of the current level: the player's replay from the win
// screen, or the second hint (with its badge). A touch of the player ends a hint and restarts the
// level for them.
class ScriptPlayback : public Behaviour {
 public:
  static inline Ref<ScriptPlayback> Instance;

  Ref<GameObject> hintBadge;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // World points through the main camera, taps at the named widget's centre, timed from `startTime`.
  static void MapToScreen(World& world, InputScript& script, double startTime);

  // Reloads the current level and feeds it `script` once it stands.
  void Play(InputScript script, bool hint);
  // The game manager's word that a level stands since game time `loadedAt`: true when a
  // playback starts on it.
  bool OnLevelLoaded(double loadedAt);
  // The level was decided: the pointer is the player's again.
  void OnDecided();
  bool playing() const { return playing_; }
  bool hint() const { return hint_; }

 private:
  void Release();
  void ShowBadge(bool shown);

  std::unique_ptr<InputScript> pending_;
  bool playing_ = false;
  bool hint_ = false;
};

}  // namespace rw
