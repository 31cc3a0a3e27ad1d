#pragma once

namespace rw {

// The names of the red marks that tell a main-screen button something new waits behind it.
struct RedMarkConfig {
  enum class RedMarkId { Collection = 0, Skin = 1 };
};
using RedMarkId = RedMarkConfig::RedMarkId;

}  // namespace rw
