#ifndef __EMSCRIPTEN__
#include "engine/base/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace rw {

void* SharedLibrary::Symbol(const char* name) const {
  void* handle = handle_.load();
  if (!handle) {
    // Two threads racing here both get the one handle: dlopen counts a library it already holds.
    handle = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string(soname_) + ": cannot load the library (" + dlerror() + ")");
    handle_.store(handle);
  }
  void* symbol = dlsym(handle, name);
  if (!symbol) throw std::runtime_error(std::string(soname_) + ": no function " + name + " in the library");
  return symbol;
}

}  // namespace rw
#endif
