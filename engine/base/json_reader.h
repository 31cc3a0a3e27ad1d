#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rw {

// Limits every authored JSON document is held to, so that a hostile or broken file is an error
// instead of a stack overflow or gigabytes of memory.
struct JsonLimits {
  static constexpr size_t kMaxBytes = 4 << 20;        // the largest data file is under 100 kB
  static constexpr int kMaxDepth = 64;                // arrays and objects inside each other
  static constexpr size_t kMaxElements = 100'000;     // items of one array or keys of one object
  static constexpr double kMaxMagnitude = 1e6;        // authored coordinates, sizes, times
  static constexpr size_t kExcerpt = 60;              // characters of a value quoted in an error
};

// Parses `text` (comments allowed) under JsonLimits; throws AssetError naming `file` with the
// line and column of a syntax error or of the place a limit was passed.
nlohmann::json ParseJson(std::string_view text, const std::string& file);
// Reads and parses a file; throws AssetError when it is missing, too large or not valid JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& shownName);
// `value` dumped and cut to a short excerpt, for error messages.
std::string JsonExcerpt(const nlohmann::json& value);

}  // namespace rw
