/*
 * Reads the project's settings from JSON over the defaults and answers look-ups by name. A name's
 * position in its list is its index, and layer indices also address the collision matrix and the
 * bits of a mask. Load therefore settles the layer list first, then sizes the matrix, then clears
 * the ignored pairs.
 */
#include "engine/core/project_settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include <fmt/format.h>

namespace rw {
namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

int ProjectSettings::LayerIndex(std::string_view name) const { return IndexOf(layers, name); }
int ProjectSettings::SortingLayerIndex(std::string_view name) const { return IndexOf(sortingLayers, name); }
bool ProjectSettings::HasTag(std::string_view tag) const { return IndexOf(tags, tag) >= 0; }

bool ProjectSettings::LayersCollide(int a, int b) const {
  // An index outside the matrix, such as the -1 of an unknown layer, counts as colliding.
  if (a < 0 || b < 0 || a >= static_cast<int>(collides.size()) || b >= static_cast<int>(collides.size()))
    return true;
  return collides[a][b];
}

// Unknown names add no bit. With layers Default, Player and Wall, asking for Player and Wall gives
// 2 | 4 = 6.
uint64_t ProjectSettings::Mask(std::initializer_list<std::string_view> names) const {
  uint64_t mask = 0;
  for (auto n : names)
    if (int i = LayerIndex(n); i >= 0 && i < 64) mask |= uint64_t{1} << i;
  return mask;
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot open", file.string()));
  ProjectSettings s;
  const std::string where = file.string();
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    // A missing key keeps the default list. A list without its built-in name gets it at the front,
    // which shifts the rest: Player, Wall becomes Default 0, Player 1, Wall 2. If the name is
    // present elsewhere, it stays where it was written.
    auto names = [&](const char* key, std::vector<std::string>& out, const char* first) {
      if (!j.contains(key)) return;
      out = j.at(key).get<std::vector<std::string>>();
      if (std::find(out.begin(), out.end(), first) == out.end()) out.insert(out.begin(), first);
    };
    names("tags", s.tags, "Untagged");
    names("layers", s.layers, "Default");
    names("sortingLayers", s.sortingLayers, "Default");
    if (s.layers.size() > 64) throw std::runtime_error("/layers: at most 64 layers fit a layer mask");
    // Rebuilt at the final layer count, with every pair colliding until the loop below turns some
    // off.
    s.collides.assign(s.layers.size(), std::vector<bool>(s.layers.size(), true));
    for (const auto& pair : j.value("ignoreCollisions", nlohmann::json::array())) {
      const auto a = pair.at(0).get<std::string>(), b = pair.at(1).get<std::string>();
      const int ia = s.LayerIndex(a), ib = s.LayerIndex(b);
      if (ia < 0 || ib < 0)
        throw std::runtime_error(fmt::format("/ignoreCollisions: unknown layer in [\"{}\", \"{}\"]", a, b));
      // Both halves are written, so LayersCollide gives the same answer whichever layer comes
      // first.
      s.collides[ia][ib] = s.collides[ib][ia] = false;
    }
    if (j.contains("gravity")) s.gravity = {j["gravity"].at(0).get<float>(), j["gravity"].at(1).get<float>()};
    s.fixedDeltaTime = j.value("fixedDeltaTime", s.fixedDeltaTime);
    s.queriesHitTriggers = j.value("queriesHitTriggers", s.queriesHitTriggers);
    s.queriesStartInColliders = j.value("queriesStartInColliders", s.queriesStartInColliders);
    s.scenesInBuild = j.value("scenesInBuild", s.scenesInBuild);
    s.velocityIterations = j.value("velocityIterations", s.velocityIterations);
    s.positionIterations = j.value("positionIterations", s.positionIterations);
  } catch (const std::exception& e) {
    // Parse errors, wrong types and the checks above all leave here with the file name in front.
    throw std::runtime_error(fmt::format("{}: {}", where, e.what()));
  }
  return s;
}

}  // namespace rw
