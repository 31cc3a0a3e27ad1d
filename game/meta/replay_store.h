#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace rw {

// The player's shortest win of each level, kept as an input script in the save folder
// (replays/<level>.json) so that `ropewalk sim --input` or the win screen can play it again.
class ReplayStore {
 public:
  // replays/<level>.json beside the preference store; empty without a store or for a name that
  // is not a plain level name.
  static std::filesystem::path PathOf(const std::string& level);
  static bool Has(const std::string& level);
  // Keeps `actions` when it won in less game time than the kept replay (or none is kept).
  // True when it was written; a disk that refuses is logged and the old replay stays.
  static bool Offer(const std::string& level, const nlohmann::json& actions, double winTime);
};

}  // namespace rw
