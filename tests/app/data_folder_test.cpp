#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AGivenFolderMustHoldTheProjectAndAMissingOneSaysWhatToDo) {
  EXPECT_EQ(FindDataFolder(RW_DATA_DIR), fs::path(RW_DATA_DIR));
  const fs::path missing = fs::temp_directory_path() / ("rw-no-data-" + std::to_string(::getpid()));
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
  const fs::path empty = fs::temp_directory_path() / ("rw-empty-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  fs::current_path(empty);
  fs::path found;
  EXPECT_NO_THROW(found = FindDataFolder({}));
  fs::current_path(here);
  fs::remove_all(empty);
  EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(RW_DATA_DIR));
}

}  // namespace
}  // namespace rw
