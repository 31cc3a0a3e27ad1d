#include "engine/base/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace rw {
namespace {

TEST(SharedLibrary, FindsAFunctionAndNamesWhatIsMissing) {
  const SharedLibrary c("libc.so.6");
  EXPECT_EQ(RW_LIBRARY_FUNCTION(c, strlen)("four"), 4u);

  struct Case {
    const char* library;
    const char* function;
    const char* message;
  } cases[] = {
      {"libno-such-library.so.0", "strlen", "libno-such-library.so.0: cannot load the library"},
      {"libm.so.6", "no_such_function", "libm.so.6: no function no_such_function in the library"},
  };
  for (const Case& c : cases) {
    try {
      SharedLibrary(c.library).Find<void (*)()>(c.function);
      FAIL() << c.library << " " << c.function;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace rw
