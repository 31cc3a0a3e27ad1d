// The game in a browser page: the page mounts the saves at /save from IndexedDB before this runs, and
// the data folder and the font are preloaded into the page's file system.
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game_session.h"
#include "app/window_loop.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"

namespace {

namespace fs = std::filesystem;

// Copies the save folder back to IndexedDB once a burst of writes has settled, so a finished level
// is kept even if the page is closed right after; the page also syncs when it is hidden.
class SaveSync {
 public:
  explicit SaveSync(fs::path folder) : folder_(std::move(folder)), synced_(Signature()) {}

  void Frame() {
    if (++frame_ % kCheckEveryFrames != 0) return;
    const auto now = Signature();
    if (now == synced_) return;
    synced_ = now;
    EM_ASM(if (Module.rwSyncSaves) Module.rwSyncSaves(););
  }

 private:
  static constexpr int kCheckEveryFrames = 20;

  // Sizes and modification times of every file: cheap on the page's in-memory file system.
  long long Signature() const {
    long long sum = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      sum = sum * 31 + static_cast<long long>(entry.file_size(ec));
      sum = sum * 31 + entry.last_write_time(ec).time_since_epoch().count();
    }
    return sum;
  }

  fs::path folder_;
  long long synced_;
  int frame_ = 0;
};

struct WebGame {
  std::unique_ptr<rw::Window> window;
  std::unique_ptr<rw::GameSession> session;
  std::unique_ptr<rw::WindowLoop> loop;
  std::unique_ptr<SaveSync> saves;
};

WebGame game;  // lives as long as the page
double frameCostMs = 0;  // summed over all frames, for the page's figures
int frames = 0;

void Frame(void* arg) {
  auto& game = *static_cast<WebGame*>(arg);
  try {
    const double start = emscripten_get_now();
    if (!game.loop->Step()) emscripten_cancel_main_loop();
    game.saves->Frame();
    frameCostMs += emscripten_get_now() - start;
    ++frames;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ropewalk: %s\n", e.what());
    emscripten_cancel_main_loop();
  }
}

// A point of the picture, written as canvas pixels.
bool Write(std::optional<glm::vec2> point, float* out) {
  if (!point || !game.window) return false;
  const glm::vec2 canvas = game.window->PictureToDrawable(*point);
  out[0] = canvas.x, out[1] = canvas.y;
  return true;
}

}  // namespace

// What the page's own browser test reads to play a level by touch: the game clock, whether a level is
// loading, where on the canvas (in its pixels) a world point or a button lies, whether a screen shows, the
// player's level, and what the frames cost.
extern "C" {
EMSCRIPTEN_KEEPALIVE double rw_game_time() { return game.session ? game.session->world().time().time : -1; }

EMSCRIPTEN_KEEPALIVE int rw_level_loading() {
  const rw::GameManager* gm = rw::GameManager::Instance.Get();
  return !gm || gm->loading();
}

EMSCRIPTEN_KEEPALIVE int rw_world_to_canvas(float x, float y, float* out) {
  if (!game.session) return 0;
  const rw::Camera* camera = game.session->world().system<rw::RenderSystem>().mainCamera();
  return camera && Write(glm::vec2(camera->WorldToScreenPoint(glm::vec3(x, y, 0))), out);
}

EMSCRIPTEN_KEEPALIVE int rw_widget_on_canvas(const char* name, float* out) {
  return game.session && Write(game.session->world().system<rw::EventSystem>().ClickPoint(name), out);
}

EMSCRIPTEN_KEEPALIVE int rw_shown(const char* name) { return game.session && game.session->world().Find(name); }

EMSCRIPTEN_KEEPALIVE double rw_frame_cost_ms() { return frameCostMs; }
EMSCRIPTEN_KEEPALIVE int rw_frames() { return frames; }

EMSCRIPTEN_KEEPALIVE int rw_last_level() { return game.session ? rw::LevelManager::Instance().LastLevel() : -1; }
}

int main(int argc, char** argv) {
  rw::SessionOptions options;
  options.data = "/data";
  options.save = "/save";
  options.seedFromClock = true;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--lang") options.lang = argv[i + 1];
  try {
    game.window = std::make_unique<rw::Window>();
    game.session = std::make_unique<rw::GameSession>(options);
    rw::SceneManager::Of(game.session->world()).LoadScene("Main");
    game.loop = std::make_unique<rw::WindowLoop>(game.session->world(), *game.window);
    game.saves = std::make_unique<SaveSync>(options.save);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ropewalk: %s\n", e.what());
    return 1;
  }
  emscripten_set_main_loop_arg(&Frame, &game, 0, 1);
  return 0;
}
