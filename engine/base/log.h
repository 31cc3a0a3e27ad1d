#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace rw {

enum class LogLevel { Debug, Info, Warning, Error };

// The one logging facade. Lines go to stderr unless a sink is installed (tests capture them).
// Debug lines (gameplay traces) are printed only when the threshold lets them through (--verbose).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  // Returns the previous sink so a scope can restore it. A sink sees every line, debug ones too.
  static Sink SetSink(Sink sink);
  static void SetThreshold(LogLevel lowest) { threshold_ = lowest; }
  static bool Shown(LogLevel level) { return level >= threshold_; }

  template <class... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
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

 private:
  static inline LogLevel threshold_ = LogLevel::Info;
};

}  // namespace rw
