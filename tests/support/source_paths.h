#pragma once
// The checkout's folders and the executable under test. Their absolute paths are compiled into
// source_paths.cpp alone, so every other test and benchmark object is the same in any clone and a
// fresh clone finds it in the compiler cache. Included into each such file by the build.

namespace rw::test {
extern const char* const kDataDir;      // the game's data folder
extern const char* const kTestDataDir;  // the tests' own data
extern const char* const kSourceDir;    // the checkout
extern const char* const kRopewalk;     // the built executable
}  // namespace rw::test

#define RW_DATA_DIR ::rw::test::kDataDir
#define RW_TEST_DATA_DIR ::rw::test::kTestDataDir
#define RW_SOURCE_DIR ::rw::test::kSourceDir
#define RW_ROPEWALK ::rw::test::kRopewalk
