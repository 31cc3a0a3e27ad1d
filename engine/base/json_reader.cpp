#include "engine/base/json_reader.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include "engine/base/asset_error.h"
#include "engine/base/internal/quick_json_parser.h"

namespace rw {
namespace {

struct TextPlace {
  size_t line = 1;
  size_t column = 1;
};

TextPlace PlaceOf(std::string_view text, size_t offset) {
  TextPlace p;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

[[noreturn]] void FailAt(std::string_view text, const std::string& file, size_t offset, const std::string& what) {
  const TextPlace p = PlaceOf(text, offset);
  throw AssetError(file, fmt::format("line {}, column {}", p.line, p.column), what);
}

// One pass over the text before the parser builds anything: nesting and element counts. Strings
// and comments are skipped so that brackets inside them do not count.
void CheckShape(std::string_view text, const std::string& file) {
  std::vector<size_t> counts;  // items seen so far in each open array or object
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (counts.size() >= JsonLimits::kMaxDepth)
        FailAt(text, file, i, fmt::format("nested deeper than {} levels", JsonLimits::kMaxDepth));
      counts.push_back(0);
    } else if (c == ']' || c == '}') {
      if (!counts.empty()) counts.pop_back();
    } else if (c == ',' && !counts.empty() && ++counts.back() >= JsonLimits::kMaxElements) {
      FailAt(text, file, i, fmt::format("more than {} items in one array or object", JsonLimits::kMaxElements));
    }
  }
}

// The parser's own words without its prefix (which repeats the place), cut short.
std::string ParserReason(const nlohmann::json::exception& e) {
  std::string what = e.what();
  const size_t bracket = what.find("] ");
  if (bracket != std::string::npos) what = what.substr(bracket + 2);
  if (const size_t column = what.find("column "); column != std::string::npos)
    if (const size_t colon = what.find(": ", column); colon != std::string::npos) what = what.substr(colon + 2);
  if (what.size() > 2 * JsonLimits::kExcerpt) what = what.substr(0, 2 * JsonLimits::kExcerpt) + "...";
  return "not valid JSON: " + what;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& file) {
  if (text.size() > JsonLimits::kMaxBytes)
    throw AssetError(file, "", fmt::format("larger than {} bytes", JsonLimits::kMaxBytes));
  // Nearly every document is well formed: the quick parser takes those, the library the rest.
  nlohmann::json quick;
  if (QuickJsonParser(JsonLimits::kMaxDepth, JsonLimits::kMaxElements).Parse(text, quick)) return quick;
  CheckShape(text, file);
  try {
    return nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the offending character itself; point at it, not after it.
    FailAt(text, file, e.byte > 0 ? e.byte - 1 : 0, ParserReason(e));
  } catch (const nlohmann::json::exception& e) {
    throw AssetError(file, "", ParserReason(e));  // a number too large for a double
  }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& shownName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw AssetError(shownName, "", "file not found");
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > JsonLimits::kMaxBytes)
    throw AssetError(shownName, "", fmt::format("larger than {} bytes", JsonLimits::kMaxBytes));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(shownName, "", "cannot be read");
  std::string text(size, '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<size_t>(in.gcount()));
  return ParseJson(text, shownName);
}

std::string JsonExcerpt(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > JsonLimits::kExcerpt) text = text.substr(0, JsonLimits::kExcerpt) + "...";
  return text;
}

}  // namespace rw
