/*
 * Looks up an authored key name; callers must handle the empty result, since an unknown name is
 * only logged.
 */
#include "game/effects/effect_key.h"

#include "engine/core/component.h"
#include "engine/base/log.h"

namespace rw {

std::optional<Key> EffectKey(const Component& owner, const std::string& name) {
  std::optional<Key> key = KeyFromName(name);
  if (!key) Log::Error("{}: {}: unknown key name \"{}\"", owner.name(), owner.typeName(), name);
  return key;
}

}  // namespace rw
