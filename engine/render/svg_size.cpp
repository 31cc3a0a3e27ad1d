#include "engine/render/svg_size.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rw {
namespace {

constexpr float kDpi = 96;

// The text of attribute `name` inside the root element's tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (!starts || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return {};
    const size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return {};
    return tag.substr(i + 1, end - i - 1);
  }
  return {};
}

// A length in pixels; none for an empty, relative or unknown unit.
std::optional<float> Length(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // strtof rather than from_chars: not every standard library has the floating-point one (the browser's).
  const std::string number(text);
  char* end = nullptr;
  const float value = std::strtof(number.c_str(), &end);
  if (end == number.c_str() || !std::isfinite(value) || value <= 0) return std::nullopt;
  std::string_view unit = text.substr(static_cast<size_t>(end - number.c_str()));
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * kDpi / 72;
  if (unit == "pc") return value * kDpi / 6;
  if (unit == "mm") return value * kDpi / 25.4f;
  if (unit == "cm") return value * kDpi / 2.54f;
  if (unit == "in") return value * kDpi;
  return std::nullopt;
}

// The width and height of "min-x min-y width height" (spaces or commas between).
std::optional<glm::vec2> ViewBoxSize(std::string_view text) {
  std::array<float, 4> v{};
  const std::string copy(text);
  const char* p = copy.c_str();
  for (float& number : v) {
    while (*p == ' ' || *p == ',') ++p;
    char* end = nullptr;
    number = std::strtof(p, &end);
    if (end == p) return std::nullopt;
    p = end;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return glm::vec2(v[2], v[3]);
}

}  // namespace

std::optional<glm::vec2> SvgDocumentSize(std::string_view svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(open + 4, close - open - 4);
  const std::string_view width = Attribute(tag, "width"), height = Attribute(tag, "height");
  const std::optional<glm::vec2> box = ViewBoxSize(Attribute(tag, "viewBox"));
  if (width.empty() && height.empty()) return box;
  const std::optional<float> w = Length(width), h = Length(height);
  if (w && h) return glm::vec2(*w, *h);
  // One side given: the other follows the view box, as the rasteriser does.
  if (box && w && height.empty()) return glm::vec2(*w, box->y);
  if (box && h && width.empty()) return glm::vec2(box->x, *h);
  return std::nullopt;
}

}  // namespace rw
