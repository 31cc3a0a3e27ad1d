#pragma once
#include <array>

namespace rw {

// The names of the red marks that tell a main-screen button something new waits behind it.
struct RedMarkConfig {
  enum class RedMarkId { Collection = 0, Skin = 1 };
};
using RedMarkId = RedMarkConfig::RedMarkId;
constexpr auto EnumNamesOf(RedMarkId) { return std::array<const char*, 2>{"Collection", "Skin"}; }

}  // namespace rw
