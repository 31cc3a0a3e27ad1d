/*
 * Passes each debug message to one process-wide listener, if any is installed.
 */
#include "game/debug/debug_helper.h"

#include <utility>

namespace rw {
namespace {

// A function-local static is built on first use, so static initialisation order doesn't matter.
DebugHelper::Listener& TheListener() {
  static DebugHelper::Listener listener;
  return listener;
}

}  // namespace

DebugHelper::Listener DebugHelper::SetListener(Listener listener) {
  return std::exchange(TheListener(), std::move(listener));
}

void DebugHelper::Send(Level level, std::string_view message, const Object*) {
  if (const Listener& listener = TheListener()) listener(level, message);
}

}  // namespace rw
