#pragma once
#include <stdexcept>
#include <string>

namespace rw {

// Bad authored data: the message names the file, the object by its path when there is one, the place
// in the file (a JSON pointer) and what was expected:
//   level3.json: object "Ground/Grass" (/objects/0/children/1/scale): expected [x, y] or [x, y, z], got "big"
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& pointer, const std::string& what,
             const std::string& object = "")
      : std::runtime_error(file + ": " + Place(pointer, object) + ": " + what) {}

 private:
  static std::string Place(const std::string& pointer, const std::string& object) {
    const std::string at = pointer.empty() ? std::string("/") : pointer;
    return object.empty() ? at : "object \"" + object + "\" (" + at + ")";
  }
};

}  // namespace rw
