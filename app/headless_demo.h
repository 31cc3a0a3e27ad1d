#pragma once
#include <filesystem>

namespace rw {

// Plays every level that has a solution script, prints each outcome and keeps a screenshot of
// each win screen in `shots`. Returns how many scripts did not win.
int RunHeadlessDemo(const std::filesystem::path& data, const std::filesystem::path& shots);

}  // namespace rw
