#pragma once
#include <filesystem>
#include <string_view>

namespace rw {

// Replaces `file` with `text` so that a reader, or a process killed half-way, only ever sees the
// old content or the new: a temp file beside it, flushed to disk, then renamed over it. The folder
// is created when missing. Throws std::runtime_error naming the file when the disk refuses.
// Unsynced leaves the flushing to the system (a folder thrown away after the run).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text, bool synced = true);

}  // namespace rw
