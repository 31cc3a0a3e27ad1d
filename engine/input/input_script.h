#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace rw {

// A timed list of pointer actions, as authored in data/solutions/*.json:
//   {"t": 1.0, "press": [x, y]}, {"t": 1.1, "drag": [x, y]}, {"t": 1.2, "release": true},
//   {"t": 2.0, "click": "StartBtn"}
// Times are game seconds since `startTime`; points are world coordinates.
class InputScript final : public InputSource {
 public:
  struct Action {
    double t = 0;
    enum class Kind { Press, Drag, Release, Click } kind = Kind::Press;
    glm::vec2 point{0};
    std::string target;
  };
  using WorldToScreen = std::function<glm::vec2(glm::vec2)>;
  // The screen centre of a clickable object by name, or nothing when it is not there.
  using FindClickable = std::function<std::optional<glm::vec2>(const std::string&)>;

  // Throws AssetError naming the file and the action on bad content.
  static InputScript Load(const std::filesystem::path& file);
  static InputScript Parse(const std::string& json, const std::string& where);
  static InputScript FromJson(const nlohmann::json& actions, const std::string& file);

  void SetMapping(WorldToScreen toScreen, FindClickable find) {
    toScreen_ = std::move(toScreen);
    find_ = std::move(find);
  }
  void SetStartTime(double t) { startTime_ = t; }
  const std::vector<Action>& actions() const { return actions_; }
  bool finished() const { return next_ >= actions_.size(); }
  // Clicks whose target could not be found, for the sim's report.
  const std::vector<std::string>& missedClicks() const { return missed_; }

  void Poll(const Time& time, std::vector<InputEvent>& out) override;

 private:
  std::vector<Action> actions_;
  size_t next_ = 0;
  double startTime_ = 0;
  WorldToScreen toScreen_;
  FindClickable find_;
  std::vector<std::string> missed_;
  glm::vec2 last_{0};
  std::optional<glm::vec2> pendingUp_;
};

}  // namespace rw
