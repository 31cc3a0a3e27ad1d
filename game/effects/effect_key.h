#pragma once
#include <optional>
#include <string>

#include "engine/input/input.h"

namespace rw {

class Component;

// The key an effect switch is authored with; an unknown name is logged with the object's name
// and gives none.
std::optional<Key> EffectKey(const Component& owner, const std::string& name);

}  // namespace rw
