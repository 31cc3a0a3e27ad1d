#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rw {

class World;
struct FieldCodec;
template <class T>
struct Codec;

// A set of physics layers as bits of their indices (project.json names up to 64 layers).
// Authored as a number, a layer name or an array of layer names.
struct LayerMask {
  uint64_t value = 0;

  operator uint64_t() const { return value; }
  bool Contains(int layer) const { return layer >= 0 && layer < 64 && (value >> layer & 1); }

  // Unknown names are logged as errors and left out.
  static uint64_t GetMask(const World& world, std::initializer_list<std::string_view> names);
  // -1 for an unknown name.
  static int NameToLayer(const World& world, std::string_view name);
  // Empty for an index the project does not name.
  static std::string LayerToName(const World& world, int layer);
};

constexpr uint64_t kAllLayers = ~uint64_t{0};

template <>
struct Codec<LayerMask> {
  static const FieldCodec& Get();
};

}  // namespace rw
