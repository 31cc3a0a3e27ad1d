#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rw {

class Assets;

// A scene's document. A name from the build list ("level3") reads data/scenes/level3.json through
// the assets, which keep it; a path (with a slash, or ending in .json) reads that file for this
// load alone. Throws what reading throws.
class SceneFile {
 public:
  static bool IsPath(std::string_view scene) { return scene.find('/') != std::string_view::npos || scene.ends_with(".json"); }

  SceneFile(Assets& assets, const std::string& scene);

  const std::string& where() const { return where_; }
  const nlohmann::json& json() const { return kept_ ? *kept_ : read_; }

 private:
  std::string where_;
  nlohmann::json read_;
  const nlohmann::json* kept_ = nullptr;
};

}  // namespace rw
