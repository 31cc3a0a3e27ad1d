#pragma once
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.h"

namespace rw {

// Writes down what the player does in each attempt at a level, in the input-script format: presses,
// drags and releases in world coordinates, taps on buttons by name, in game seconds since the
// level loaded. A win hands the attempt to the ReplayStore.
class ReplayRecorder : public Behaviour {
 public:
  static inline Ref<ReplayRecorder> Instance;

  void Awake() override;
  void Update() override;

  // A new attempt at `level`, loaded at game time `loadedAt`; `record` is false for a playback.
  void BeginAttempt(const std::string& level, double loadedAt, bool record);
  // The attempt won now: kept when it is the level's shortest win.
  void OnWin();
  const nlohmann::json& actions() const { return actions_; }

 private:
  void Add(const char* kind, nlohmann::json value);
  nlohmann::json WorldPoint(glm::vec2 screen);

  std::string level_;
  nlohmann::json actions_ = nlohmann::json::array();
  double loadedAt_ = 0;
  bool recording_ = false;
  bool worldPress_ = false;  // the held press went to the world (not to a button)
  glm::vec2 lastScreen_{0};
};

}  // namespace rw
