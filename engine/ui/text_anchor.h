#pragma once
#include <array>
#include <glm/vec2.hpp>

namespace rw {

// Where content sits in its rectangle (text, grid cells).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Authored by name (see RW_ENUM_NAMES in engine/assets/field_codec.h); here because several widgets share it.
constexpr auto EnumNamesOf(TextAnchor) {
  return std::to_array<const char*>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                     "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
}

// The anchor as fractions: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline glm::vec2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace rw
