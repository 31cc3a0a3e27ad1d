#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace rw {

// Tags, physics layers, the layer collision matrix, sorting layers and time and physics
// settings, read from data/project.json.
struct ProjectSettings {
  std::vector<std::string> tags{"Untagged"};
  std::vector<std::string> layers{"Default"};
  // collides[a][b]; every pair collides unless the matrix says otherwise.
  std::vector<std::vector<bool>> collides{{true}};
  std::vector<std::string> sortingLayers{"Default"};
  glm::vec2 gravity{0, -9.81f};
  float fixedDeltaTime = 0.02f;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  // Scene names by build number (a loader may load a scene by its number).
  std::vector<std::string> scenesInBuild;
  int velocityIterations = 8;
  int positionIterations = 3;

  // -1 for an unknown name.
  int LayerIndex(std::string_view name) const;
  int SortingLayerIndex(std::string_view name) const;
  bool HasTag(std::string_view tag) const;
  bool LayersCollide(int a, int b) const;
  // A mask with the bits of the named layers.
  uint64_t Mask(std::initializer_list<std::string_view> names) const;

  // Throws std::runtime_error naming the file and place on bad content.
  static ProjectSettings Load(const std::filesystem::path& file);
};

}  // namespace rw
