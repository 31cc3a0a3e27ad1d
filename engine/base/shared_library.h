#pragma once
#include <atomic>

namespace rw {

// A shared library opened by its SONAME the first time one of its functions is asked for rather
// than at process start, for the large ones (SDL, pictures, fonts, sound) that a headless run may
// never need; it stays loaded. Constant-initialised, so that a forwarder called during static
// initialisation finds it ready. A missing library or function throws std::runtime_error naming it,
// on every ask: nothing failed is remembered.
class SharedLibrary {
 public:
  constexpr explicit SharedLibrary(const char* soname) : soname_(soname) {}

  template <class Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  const char* soname_;
  mutable std::atomic<void*> handle_{nullptr};
};

}  // namespace rw

// The body of a forwarder: our definition of a library's function `name` (the compiler checks it
// against the library's own declaration) finds the real one on its first call and from then on
// calls through the cached pointer. The browser build, without dlopen, links the libraries instead.
#define RW_FORWARD(library, name, ...)                                          \
  {                                                                             \
    static const auto real = (library).Find<decltype(&name)>(#name);            \
    return real(__VA_ARGS__);                                                   \
  }
