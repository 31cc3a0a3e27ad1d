/*
 * Writes the text to a temp file in the target's own folder and renames it over the target, which
 * keeps both on one file system as rename requires. Failures become exceptions through Fail.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace rw {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
  throw std::runtime_error(file.string() + ": cannot " + what + ": " + std::strerror(errno));
}

// write may accept only part of the text: if it takes 4 of 10 bytes, the loop goes on with the
// other 6. An interrupted call is repeated.
void WriteAll(int fd, std::string_view text, const std::filesystem::path& temp) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(temp, "write");
    text.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view text, bool synced) {
  std::error_code ignored;
  // An error here is ignored because opening the temp file then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // The temp name carries the process id, so two writers never share one.
  const std::filesystem::path temp = file.string() + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(temp, "create");
  try {
    WriteAll(fd, text, temp);
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    if (synced && ::fsync(fd) != 0) Fail(temp, "flush");
  } catch (...) {
    ::close(fd);
    std::filesystem::remove(temp, ignored);
    throw;
  }
  if (::close(fd) != 0) Fail(temp, "close");
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::filesystem::remove(temp, ignored);
    Fail(file, "replace");
  }
  if (!synced) return;
  // The rename itself lasts once the folder's entry is on disk.
  const int dir = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is already replaced, so a failure here does not throw.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace rw
