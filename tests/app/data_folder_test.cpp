#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AGivenFolderMustHoldTheProjectAndAMissingOneSaysWhatToDo) {
  EXPECT_EQ(FindDataFolder(RW_DATA_DIR), fs::path(RW_DATA_DIR));
  const test::TempDir temp;
  const fs::path missing = temp / "missing";
  try {
    FindDataFolder(missing);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "no data folder at " + missing.string() + " (it has no project.json); pass --data");
  }
}

// The test runs from the build folder, which has no data folder: the checkout above the executable has.
TEST(DataFolder, FoundAboveTheExecutableWhenTheWorkingFolderHasNone) {
  const fs::path here = fs::current_path();
  const test::TempDir empty;
  fs::current_path(empty.path());
  fs::path found;
  EXPECT_NO_THROW(found = FindDataFolder({}));
  fs::current_path(here);
  EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(RW_DATA_DIR));
}

}  // namespace
}  // namespace rw
