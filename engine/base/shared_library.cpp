#ifndef __EMSCRIPTEN__
#include "engine/base/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace rw {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(soname_ + ": cannot load the library (" + dlerror() + ")");
}

void* SharedLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (!symbol) throw std::runtime_error(soname_ + ": no function " + name + " in the library");
  return symbol;
}

}  // namespace rw
#endif
