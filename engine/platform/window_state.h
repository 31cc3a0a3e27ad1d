#pragma once
#include <filesystem>
#include <optional>
#include <span>

namespace rw {

// A rectangle of the desktop in screen points (x, y of the top-left corner).
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where the window was and how big, kept between runs in the save folder ("window.json").
struct WindowState {
  ScreenRect rect;
  bool fullscreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;

  static constexpr int kMinWidth = 320, kMinHeight = 400;
  static constexpr const char* kFileName = "window.json";

  // The stored state, when it is whole and fits one of the `displays`; otherwise none (and the
  // window opens at its default size). A corner off every display moves the window back onto
  // the display it overlaps most, or the first one.
  static std::optional<WindowState> Load(const std::filesystem::path& file, std::span<const ScreenRect> displays);
  // Written to a temporary file then renamed over the old one, so a crash leaves one or the other.
  // False (and a logged warning) when the folder cannot be written.
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace rw
