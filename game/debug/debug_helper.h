#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace rw {

class Object;

// The game's debug log. Every entry point drops its message, so nothing reaches the player or the
// platform log; a test may install a listener to see what the game would have said.
class DebugHelper {
 public:
  enum class Level { Log, Warning, Error, Exception };
  using Listener = std::function<void(Level, std::string_view)>;

  static void Log(std::string_view message, const Object* context = nullptr) { Send(Level::Log, message, context); }
  static void LogWarning(std::string_view message, const Object* context = nullptr) {
    Send(Level::Warning, message, context);
  }
  static void LogError(std::string_view message, const Object* context = nullptr) {
    Send(Level::Error, message, context);
  }
  static void LogException(const std::exception& e, const Object* context = nullptr) {
    Send(Level::Exception, e.what(), context);
  }

  // The values are not formatted: the message is dropped anyway.
  template <class... Values>
  static void LogFormat(std::string_view format, const Values&...) {
    Send(Level::Log, format, nullptr);
  }
  template <class... Values>
  static void LogWarningFormat(std::string_view format, const Values&...) {
    Send(Level::Warning, format, nullptr);
  }
  template <class... Values>
  static void LogErrorFormat(std::string_view format, const Values&...) {
    Send(Level::Error, format, nullptr);
  }

  static bool IsTest() { return false; }

  // Returns the previous listener so a scope can put it back.
  static Listener SetListener(Listener listener);

 private:
  static void Send(Level level, std::string_view message, const Object* context);
};

}  // namespace rw
