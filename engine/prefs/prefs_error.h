#pragma once
#include <stdexcept>
#include <string>

namespace rw {

// The preference store could not do what was asked; the message names the file and why.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rw
