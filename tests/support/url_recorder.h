#pragma once
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace rw::test {

// Records the links the game asks the desktop to open, instead of opening them.
class UrlRecorder {
 public:
  UrlRecorder() {
    Platform::SetUrlOpener([this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
  }
  ~UrlRecorder() { Platform::SetUrlOpener({}); }
  std::vector<std::string> urls;
};

}  // namespace rw::test
