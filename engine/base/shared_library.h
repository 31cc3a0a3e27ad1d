#pragma once
#include <string>

namespace rw {

// A shared library opened by its SONAME when first asked for rather than at process start, for the
// large ones (pictures, fonts, sound) that a headless run may never need; it stays loaded. A missing
// library or function throws std::runtime_error naming it. The browser build links these libraries
// instead (there is no dlopen there): RW_LIBRARY_FUNCTION then takes the function itself.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);

  template <class Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  std::string soname_;
  void* handle_ = nullptr;
};

}  // namespace rw

#ifdef __EMSCRIPTEN__
#define RW_LIBRARY_FUNCTION(library, name) (static_cast<void>(library), &name)
#else
#define RW_LIBRARY_FUNCTION(library, name) (library).Find<decltype(&name)>(#name)
#endif
