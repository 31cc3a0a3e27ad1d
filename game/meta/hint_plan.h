#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_script.h"

namespace rw {

// What the first hint shows, read from a level's solution: its first swipe, and when the
// solution taps "Go" before it, how long after Go the swipe starts.
struct HintPlan {
  std::vector<glm::vec2> swipe;     // world points, press first
  std::vector<double> times;        // seconds from the press, one per point
  std::optional<double> goBefore;   // seconds from the Go tap to the press, when Go comes first

  static constexpr const char* kGoButton = "StartBtn";
  // Empty `swipe` when the script has no press.
  static HintPlan FirstSwipe(const InputScript& solution);
  double duration() const { return times.empty() ? 0 : times.back(); }
};

}  // namespace rw
