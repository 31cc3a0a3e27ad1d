#pragma once
#include <string>

namespace rw {

#ifdef __EMSCRIPTEN__
// The browser build links these libraries instead (there is no dlopen there): a table then takes
// the functions themselves.
struct SharedLibrary {
  explicit SharedLibrary(const char*) {}
};
#define RW_LIBRARY_FUNCTION(library, name) (static_cast<void>(library), &name)
#else
// A shared library opened by its SONAME when first asked for rather than at process start, for the
// large ones (SDL, pictures, fonts, sound) that a headless run may never need; it stays loaded. A
// missing library or function throws std::runtime_error naming it.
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
#define RW_LIBRARY_FUNCTION(library, name) (library).Find<decltype(&name)>(#name)
#endif

}  // namespace rw
