#pragma once
#include <stdexcept>
#include <string>

namespace rw {

// Bad authored data: the message names the file, the place in it (a JSON pointer) and what was expected.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& pointer, const std::string& what)
      : std::runtime_error(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + what) {}
};

}  // namespace rw
