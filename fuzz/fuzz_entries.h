#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rw::fuzz {

// What each fuzz target feeds one input to. The libFuzzer targets (clang) and the corpus replay
// of the normal build (ctest) call the same functions, so a saved crash replays everywhere.
int Scene(const uint8_t* data, size_t size);        // a scene file, loaded and run a few frames
int InputScript(const uint8_t* data, size_t size);  // an input script, parsed and played
int LanguageTable(const uint8_t* data, size_t size);
int SavedMap(const uint8_t* data, size_t size);     // the texts the save keeps number and list maps in

// The entry of a target by its name ("scene", "input_script", ...), or null.
using Entry = int (*)(const uint8_t*, size_t);
Entry EntryNamed(std::string_view name);

}  // namespace rw::fuzz
