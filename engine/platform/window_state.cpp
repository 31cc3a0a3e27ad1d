/*
 * Keeps a window's place and fullscreen flag in a small JSON file and decides whether a stored
 * place still suits the displays at hand. Loading gives either a complete, usable state or
 * nothing, so the caller needs just one fallback. A place that fits a display's size but sticks
 * out is moved inside it, while one that is too large or too small is refused. Saving goes through
 * a temporary file that then takes the real one's name.
 */
#include "engine/platform/window_state.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/log.h"

namespace rw {
namespace {

// Shared area: (0, 0, 100, 100) and (60, 50, 100, 100) share 40 * 50 = 2000. Both sides are tested
// because two negative ones would multiply to a positive area.
int Overlap(const ScreenRect& a, const ScreenRect& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Inside(const ScreenRect& r, const ScreenRect& display) {
  return r.x >= display.x && r.y >= display.y && r.x + r.w <= display.x + display.w &&
         r.y + r.h <= display.y + display.h;
}

// A missing key, a fraction such as 120.0 and a value beyond 100000 either way all give nothing.
// The range keeps the sums of position and size far from overflowing an int.
std::optional<int> Int(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  const auto v = it->get<long long>();
  if (v < -100000 || v > 100000) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::optional<WindowState> WindowState::Load(const std::filesystem::path& file, std::span<const ScreenRect> displays) {
  std::ifstream in(file);
  if (!in || displays.empty()) return std::nullopt;
  // With exceptions turned off, broken JSON comes back as a discarded value, which is tested next.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  const auto x = Int(j, "x"), y = Int(j, "y"), w = Int(j, "width"), h = Int(j, "height");
  auto full = j.find("fullscreen");
  if (!x || !y || !w || !h || full == j.end() || !full->is_boolean()) return std::nullopt;
  WindowState state{{*x, *y, *w, *h}, full->get<bool>()};
  if (state.rect.w < kMinWidth || state.rect.h < kMinHeight) return std::nullopt;
  // The display sharing the most area wins; ties keep the earlier one, and a place off every
  // display falls to the first.
  const ScreenRect* home = &displays.front();
  for (const ScreenRect& d : displays)
    if (Overlap(state.rect, d) > Overlap(state.rect, *home)) home = &d;
  // Must precede the clamping: for a window larger than the display, the upper bound would fall
  // below the lower, which std::clamp does not allow.
  if (state.rect.w > home->w || state.rect.h > home->h) return std::nullopt;
  if (!Inside(state.rect, *home)) {
    // On a display 1920 wide starting at 0, a window 500 wide saved at x = 1700 moves to 1920 -
    // 500 = 1420.
    state.rect.x = std::clamp(state.rect.x, home->x, home->x + home->w - state.rect.w);
    state.rect.y = std::clamp(state.rect.y, home->y, home->y + home->h - state.rect.h);
  }
  return state;
}

// The old file stays whole until the new one is completely written, so a crash halfway cannot
// leave half a state. False means a warning was logged.
bool WindowState::Save(const std::filesystem::path& file) const {
  const nlohmann::json j = {{"x", rect.x}, {"y", rect.y}, {"width", rect.w}, {"height", rect.h}, {"fullscreen", fullscreen}};
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump() << "\n";
    // Pushes buffered bytes out so that a full disk shows in the test below; the block then closes
    // the file before it is renamed.
    out.flush();
    if (!out) {
      Log::Warning("{}: cannot write the window's place", temp.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, file, error);
  if (error) {
    // Logged before the cleanup, because remove overwrites `error`.
    Log::Warning("{}: cannot write the window's place: {}", file.string(), error.message());
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

}  // namespace rw
