/*
 * Defines the gem kinds; the names in EnumNamesOf follow the enumerators' values, so both lists
 * change together.
 */
#pragma once
#include <array>

namespace rw {

enum class GemType { Amethyst = 0, Emerald = 1, Sapphire = 2, Topaz = 3 };
constexpr auto EnumNamesOf(GemType) { return std::array<const char*, 4>{"Amethyst", "Emerald", "Sapphire", "Topaz"}; }

}  // namespace rw
