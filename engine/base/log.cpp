/*
 * Hands each line to the installed sink or, when there is none, prints it to stderr if the
 * threshold allows.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace rw {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  if (!Shown(level)) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : level == LogLevel::Debug ? "debug: " : "";
  // The precision bounds the print, since a string_view need not be null-terminated.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  auto previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

}  // namespace rw
