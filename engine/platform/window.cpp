/*
 * Opens the game's SDL window, builds two drawing layers on it and turns SDL events into the
 * engine's input events. The lower layer covers the whole drawable; the letterbox layer on top of
 * it holds the picture in its reference shape and is what callers draw on. Pointer positions go
 * the other way, from window points or touch fractions to drawable pixels and then through the
 * letterbox into the picture. The last windowed place is noted as events are pumped, so it can be
 * saved at closing even from fullscreen. SDL's video subsystem is started by the constructor and
 * released when the implementation object dies.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/renderer_choice.h"
#include "engine/render/letterbox_device.h"
#include "engine/render/sprite_image.h"
#include "engine/render/window_device.h"

namespace rw {
namespace {

// Leaves `key` untouched when it returns false, so callers must test the result before reading it.
// These are keycodes, not scancodes: the letters follow the player's keyboard layout rather than
// the place of the key.
bool MapKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_ESCAPE: key = Key::Escape; return true;
    // The back button of a phone or remote acts as Escape.
    case SDLK_AC_BACK: key = Key::Escape; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_RETURN: key = Key::Return; return true;
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_F1: key = Key::F1; return true;
    case SDLK_F11: key = Key::F11; return true;
    case SDLK_r: key = Key::R; return true;
    case SDLK_s: key = Key::S; return true;
    case SDLK_m: key = Key::M; return true;
    case SDLK_d: key = Key::D; return true;
    case SDLK_a: key = Key::A; return true;
    default: return false;
  }
}

// The largest size of the reference shape that fits 90% of the desktop, never larger than the reference.
glm::ivec2 FitToDesktop(glm::ivec2 reference) {
  SDL_Rect usable{0, 0, reference.x, reference.y};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return reference;
  // On a usable area of 1920 by 1080 with a 750 by 1334 reference, the height decides: 0.9 * 1080
  // / 1334 is about 0.729, giving a window 546 wide and about 972 high. The 1.0 stops it growing
  // on larger desktops.
  const float scale = std::min({1.0f, 0.9f * usable.w / reference.x, 0.9f * usable.h / reference.y});
  return {std::max(1, static_cast<int>(reference.x * scale)), std::max(1, static_cast<int>(reference.y * scale))};
}

// Displays whose bounds cannot be read are skipped, so a position in this list need not be SDL's
// display index. If SDL reports none or an error, the list is empty and no kept place is accepted.
std::vector<ScreenRect> Displays() {
  std::vector<ScreenRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

// An icon is optional: a picture that fails to load costs a warning, not the window.
void SetIcon(SDL_Window* window, const std::filesystem::path& icon) {
  if (icon.empty()) return;
  glm::ivec2 size{0};
  std::vector<uint8_t> rgba;
  try {
    rgba = SpriteImage::Load(icon)->Rasterize(1, &size);
  } catch (const std::runtime_error& e) {
    Log::Warning("{}: no window icon: {}", icon.string(), e.what());
    return;
  }
  // The surface borrows the pixels of `rgba` rather than copying them, so the vector has to
  // outlive it. RGBA32 means the bytes R, G, B, A in memory order on any endianness, four to a
  // pixel, hence the pitch.
  SDL_Surface* picture =
      rgba.empty() ? nullptr
                   : SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (!picture) {
    Log::Warning("{}: no window icon: {}", icon.string(), SDL_GetError());
    return;
  }
  // SDL keeps its own copy of the icon, so the surface and then the pixels can go right after.
  SDL_SetWindowIcon(window, picture);
  SDL_FreeSurface(picture);
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<RenderDevice> surface;
  std::unique_ptr<LetterboxDevice> picture;
  SDL_FingerID primaryFinger = 0;
  bool fingerDown = false;
  ScreenRect windowed;  // the last place the window had while neither fullscreen nor minimised
  std::filesystem::path stateFile;

  // Runs from the top layer down: the picture draws on the surface, and the surface on the
  // window's renderer. It also runs when Window's constructor throws, as impl_ is complete by
  // then, so the null check covers a window that was never made.
  ~Impl() {
    picture.reset();
    surface.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Window points to the picture's pixels (drawable pixels differ on high-density screens, and
  // the picture sits between bars).
  glm::vec2 ToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const glm::ivec2 s = surface->size();
    // With a window of 400 points over a drawable of 800 pixels, x = 100 becomes 100 * 800 / 400 =
    // 200 before the letterbox maps it into the picture. The max keeps a zero-sized window from
    // dividing by zero.
    return picture->ToPicture({x * s.x / std::max(ww, 1), y * s.y / std::max(wh, 1)});
  }

  void NoteWindowedPlace() {
    // Maximised counts as not windowed too, so the size to go back to survives.
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so either kind of
    // fullscreen matches.
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
      return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
  }
};

// A throw from here on skips ~Window, so a failed start leaves the state file as it was, while
// ~Impl still cleans up.
Window::Window(WindowOptions options) : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("window: ") + SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!ShowsOnScreen(driver ? driver : "", std::getenv("SDL_VIDEODRIVER") != nullptr))
    throw std::runtime_error(std::string("no display: SDL fell back to its \"") + (driver ? driver : "") +
                             "\" video driver");
  // Otherwise SDL would also send each touch as a mouse event, and one tap would press the pointer
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  const glm::ivec2 size = FitToDesktop(options.referenceSize);
  const std::vector<ScreenRect> displays = Displays();
  const std::optional<WindowState> kept =
      options.stateFile.empty() ? std::nullopt : WindowState::Load(options.stateFile, displays);
  // Without a kept place, the position is SDL's centring marker rather than a coordinate; the real
  // one is read back once the window exists.
  const ScreenRect place = kept ? kept->rect
                                : ScreenRect{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                             size.x, size.y};
  impl_->window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) throw std::runtime_error(std::string("window: ") + SDL_GetError());
  // The same limits below which WindowState::Load refuses a kept size.
  SDL_SetWindowMinimumSize(impl_->window, WindowState::kMinWidth, WindowState::kMinHeight);
  SetIcon(impl_->window, options.icon);
  impl_->stateFile = options.stateFile;
  // Has to come before the switch to fullscreen below: afterwards the flags make it return early,
  // and a run that stays fullscreen would have no windowed place to save.
  impl_->NoteWindowedPlace();
  if (kept && kept->fullscreen) SDL_SetWindowFullscreen(impl_->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  const RendererChoice choice = ChooseRenderer(impl_->window, options.vsync, options.forceSoftware);
  if (!choice.renderer) throw std::runtime_error(std::string("window: no renderer: ") + SDL_GetError());
  accelerated_ = choice.accelerated;
  vsync_ = choice.vsync;
  SDL_Renderer* renderer = choice.renderer;
  impl_->surface = MakeWindowDevice(renderer);
  impl_->picture = std::make_unique<LetterboxDevice>(*impl_->surface, glm::vec2(options.referenceSize));
}

Window::~Window() {
  // state() asks the live window for its flags, so this must happen here, before impl_ is
  // destroyed.
  if (!impl_->stateFile.empty()) state().Save(impl_->stateFile);
}

bool Window::ShowsOnScreen(std::string_view driver, bool askedByName) {
  // "x11" passes; "offscreen" passes only when asked for by name. An empty name stands for no
  // driver at all.
  return askedByName || (driver != "offscreen" && driver != "dummy" && !driver.empty());
}

RenderDevice& Window::device() { return *impl_->picture; }

bool Window::minimized() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0; }

// With a null event SDL leaves what arrived in the queue, so the next PumpEvents still sees it.
void Window::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

WindowState Window::state() const { return {impl_->windowed, fullscreen()}; }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() { SDL_SetWindowFullscreen(impl_->window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

glm::vec2 Window::PictureToDrawable(glm::vec2 picturePoint) const {
  const RectF p = impl_->picture->picture();
  // Only a shift, with no scaling, as picture points are already drawable pixels: with the picture
  // starting at (40, 0), (10, 20) lies at (50, 20).
  return picturePoint + glm::vec2(p.x, p.y);
}

// Empties the queue even after a quit event, and since quit_ is not cleared again, every later
// call returns false too.
bool Window::PumpEvents(Input& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        // SIZE_CHANGED also comes for sizes set by the program, where RESIZED reports only changes
        // from outside.
        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          impl_->NoteWindowedPlace();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        input.Push({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                    impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Push({InputEvent::Type::PointerMove,
                    impl_->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Only the first finger down drives the pointer until it lifts.
        if (e.type == SDL_FINGERDOWN && !impl_->fingerDown) {
          impl_->fingerDown = true;
          impl_->primaryFinger = e.tfinger.fingerId;
        } else if (!impl_->fingerDown || e.tfinger.fingerId != impl_->primaryFinger) {
          break;
        }
        // Touch positions are fractions of the window, so they scale by the drawable's size
        // directly instead of going through ToPixels: 0.5 of 800 pixels is 400.
        const glm::ivec2 s = impl_->surface->size();
        const glm::vec2 p = impl_->picture->ToPicture({e.tfinger.x * s.x, e.tfinger.y * s.y});
        InputEvent::Type type = InputEvent::Type::PointerMove;
        if (e.type == SDL_FINGERDOWN) type = InputEvent::Type::PointerDown;
        if (e.type == SDL_FINGERUP) {
          type = InputEvent::Type::PointerUp;
          impl_->fingerDown = false;
        }
        input.Push({type, p});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // F11 is handled here and still passed on as a key below. Skipping repeats keeps a held
        // key from flipping the window back and forth.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        Key key;
        // Repeats are dropped, so holding a key gives one KeyDown and one KeyUp.
        if (e.key.repeat || !MapKey(e.key.keysym.sym, key)) break;
        input.Push({e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {0, 0}, key});
        break;
      }
      // Typed text comes apart from the key events, already composed by layout and input method,
      // as UTF-8; one key press can produce both.
      case SDL_TEXTINPUT: {
        InputEvent text{InputEvent::Type::Text};
        text.text = e.text.text;
        input.Push(text);
        break;
      }
      default:
        break;
    }
  }
  return !quit_;
}

}  // namespace rw
