/*
 * Parses hash-prefixed hex colours two digits at a time into channels from 0 to 1.
 */
#include "game/core/color_util.h"

#include <charconv>

namespace rw {

Color ColorUtil::GetColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return Color::White();
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned value = 0;
    const char* first = text.data() + 1 + 2 * i;
    auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // The end check rejects a half-read pair such as "4G", which from_chars accepts as 4.
    if (error != std::errc() || end != first + 2) return Color::White();
    channels[i] = value / 255.f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace rw
