#pragma once
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace rw::test {

// Collects log lines for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  bool Contains(std::string_view part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

}  // namespace rw::test
