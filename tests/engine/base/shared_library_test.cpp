#include "engine/base/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace rw {
namespace {

constinit const SharedLibrary kC("libc.so.6");
constinit const SharedLibrary kMissing("libno-such-library.so.0");
constinit const SharedLibrary kMath("libm.so.6");

// The error a call raises, or "" when it returns.
template <class Call>
std::string ErrorOf(Call call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(SharedLibrary, ForwardsToTheFunctionAndNamesWhatIsMissing) {
  const auto length = [](const char* text) RW_FORWARD(kC, strlen, text);
  EXPECT_EQ(length("four"), 4u);
  EXPECT_EQ(length("seven"), 5u);

  // A failed first call leaves nothing half-made behind: every later call fails the same way.
  const auto missing = [](const char* text) RW_FORWARD(kMissing, strlen, text);
  for (int call = 0; call < 2; ++call)
    EXPECT_EQ(ErrorOf([&] { missing("four"); }).rfind("libno-such-library.so.0: cannot load the library (", 0), 0u)
        << "call " << call;

  EXPECT_EQ(ErrorOf([] { kMath.Find<void (*)()>("no_such_function"); }),
            "libm.so.6: no function no_such_function in the library");
}

}  // namespace
}  // namespace rw
