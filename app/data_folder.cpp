/*
 * Finds the data folder by looking for project.json, first at the given path, or else in the
 * working directory and then upwards from the executable.
 */
#include "app/data_folder.h"

#include <stdexcept>
#include <system_error>

namespace rw {
namespace {

namespace fs = std::filesystem;

// build/<preset>/app/ropewalk sits three folders below the checkout.
constexpr int kFoldersAboveExecutable = 4;

// The error_code overload makes an unreadable or missing path count as "no" instead of throwing.
bool IsDataFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "project.json", error);
}

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path FindDataFolder(const fs::path& given) {
  // A given folder that does not fit is an error, with no fallback to another one.
  if (!given.empty()) {
    if (!IsDataFolder(given))
      throw std::runtime_error("no data folder at " + fs::absolute(given).string() + " (it has no project.json); pass --data");
    return given;
  }
  if (IsDataFolder("data")) return "data";
  fs::path folder = ExecutableFolder();
  // For build/<preset>/app/ropewalk the four steps try app, <preset>, build and the checkout. An
  // empty start, when the link could not be read, skips the loop.
  for (int i = 0; i < kFoldersAboveExecutable && !folder.empty(); ++i, folder = folder.parent_path()) {
    if (IsDataFolder(folder / "data")) return folder / "data";
    if (folder == folder.parent_path()) break;
  }
  throw std::runtime_error("no data folder at " + fs::absolute("data").string() +
                           " nor near the executable; pass --data");
}

}  // namespace rw
