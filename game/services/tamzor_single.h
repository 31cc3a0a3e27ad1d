#pragma once

namespace rw {

// The service package's global instance for plain classes: made on first use, kept for the run.
template <class T>
class TamzorSingle {
 public:
  static T& GetInstance() {
    static T instance;
    return instance;
  }
};

}  // namespace rw
