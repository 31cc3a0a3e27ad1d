/*
 * Defines the path constants from build macros; the header's extern declarations give them
 * external linkage.
 */
#include "support/source_paths.h"

namespace rw::test {
const char* const kDataDir = RW_SOURCE_PATHS_DATA;
const char* const kTestDataDir = RW_SOURCE_PATHS_TEST_DATA;
const char* const kSourceDir = RW_SOURCE_PATHS_SOURCE;
const char* const kRopewalk = RW_SOURCE_PATHS_ROPEWALK;
}  // namespace rw::test
