#pragma once
#include <filesystem>

namespace rw {

// The data folder a command works on. A folder given with --data must hold project.json. Without
// one: ./data, then a data folder next to the executable or in a folder above it (a build inside
// the checkout). Throws "no data folder at ...; pass --data" when none is found.
std::filesystem::path FindDataFolder(const std::filesystem::path& given);

}  // namespace rw
