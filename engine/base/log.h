#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace rw {

enum class LogLevel { Info, Warning, Error };

// The one logging facade. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  // Returns the previous sink so a scope can restore it.
  static Sink SetSink(Sink sink);

  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
};

}  // namespace rw
