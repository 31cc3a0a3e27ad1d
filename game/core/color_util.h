#pragma once
#include <string_view>

#include "engine/core/color.h"

namespace rw {

class Component;

struct ColorUtil {
  // HTML notation: "#RRGGBB" or "#RRGGBBAA". Text that does not parse gives opaque white.
  static Color GetColor(std::string_view text);
};

struct MonoExtension {
  static Color GetColor(const Component&, std::string_view text) { return ColorUtil::GetColor(text); }
};

}  // namespace rw
