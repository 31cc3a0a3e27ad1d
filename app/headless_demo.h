#pragma once
#include <filesystem>

namespace rw {

// Plays every level that has a solution script on a temporary save folder (the player's own is
// never touched), prints each outcome and keeps a screenshot of each win screen in a temporary
// folder. Returns how many scripts did not win.
int RunHeadlessDemo(const std::filesystem::path& data);

}  // namespace rw
