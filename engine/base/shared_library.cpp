#include "engine/base/shared_library.h"

#include <stdexcept>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace rw {

#ifdef __EMSCRIPTEN__
SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {}

void* SharedLibrary::Symbol(const char* name) const {
  throw std::runtime_error(soname_ + ": " + name + ": the browser build links its libraries");
}
#else
SharedLibrary::SharedLibrary(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(soname_ + ": cannot load the library (" + dlerror() + ")");
}

void* SharedLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (!symbol) throw std::runtime_error(soname_ + ": no function " + name + " in the library");
  return symbol;
}
#endif

}  // namespace rw
