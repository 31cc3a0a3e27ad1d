/*
 * Reloads the running level when its scene file or a file it has loaded changes on disk. Poll
 * limits how often LookForSaves compares modification times, and a change leads to Reload. If the
 * reload fails, ShowError puts the message on a banner, which the next successful reload hides
 * again. The watcher keeps using the world, so the world must outlive it.
 */
#include "app/level_watcher.h"

#include <system_error>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"

namespace rw {
namespace {

constexpr const char* kBanner = "templates/ui/LevelError";
constexpr const char* kBannerText = "Panel/Message";

// A file that cannot be read gets the minimum time. An editor that briefly removes a file while
// saving thus causes one change when it vanishes and another when it returns.
std::filesystem::file_time_type TimeOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  return error ? std::filesystem::file_time_type::min() : time;
}

}  // namespace

LevelWatcher::LevelWatcher(World& world, std::filesystem::path scene) : world_(world), scene_(std::move(scene)) {
  // The scene has no asset name, so a change to it triggers a reload without a Forget.
  watched_[scene_] = {"", TimeOf(scene_)};
  LookForSaves();  // the times of everything the level has read so far
}

// The banner survives scene loads, so no scene change would remove it.
LevelWatcher::~LevelWatcher() {
  if (banner_) world_.Destroy(*banner_);
}

void LevelWatcher::Poll(double now) {
  if (now < nextPoll_) return;
  nextPoll_ = now + kPollSeconds;
  if (LookForSaves()) Reload();
}

bool LevelWatcher::LookForSaves() {
  Assets& assets = Assets::Of(world_);
  for (const std::string& file : assets.LoadedFiles()) {
    std::filesystem::path full;
    try {
      full = assets.Resolve(file);
    } catch (const std::exception&) {
      continue;
    }
    // A new file enters with its current time, so being new does not count as a save.
    if (!watched_.contains(full)) watched_[full] = {file, TimeOf(full)};
  }
  bool saved = false;
  // Goes through the whole list without stopping at the first change, so several files saved
  // together are all forgotten before a single reload.
  for (auto& [file, watched] : watched_) {
    const auto time = TimeOf(file);
    // Any difference counts, not just a later time, so restoring an older copy also reloads.
    if (time == watched.time) continue;
    watched.time = time;
    // The next load reads the file again.
    if (!watched.asset.empty()) assets.Forget(watched.asset);
    saved = true;
  }
  return saved;
}

void LevelWatcher::Reload() {
  GameManager* gm = GameManager::Instance.Get();
  if (!gm) return;
  // Counts attempts, including those that fail.
  ++reloads_;
  if (gm->ReloadLevel(scene_.string())) {
    error_.clear();
    // Hidden rather than destroyed, so that the next error can reuse it.
    if (banner_) banner_->SetActive(false);
    return;
  }
  // The scene manager has logged the error to the terminal.
  ShowError(SceneManager::Of(world_).loadError());
}

void LevelWatcher::ShowError(const std::string& error) {
  error_ = error;
  // Made on the first error only. If the template does not exist there is no banner, but error_
  // still holds the message.
  if (!banner_ && Assets::Of(world_).Exists(std::string(kBanner) + ".json")) {
    GameObject& banner = Assets::Of(world_).Instantiate(kBanner);
    // Keeps the banner through the next reload, which would otherwise remove it along with the
    // scene.
    world_.DontDestroyOnLoad(banner);
    banner_.Reset(&banner);
  }
  if (!banner_) return;
  banner_->SetActive(true);
  if (Transform* message = banner_->transform().Find(kBannerText))
    if (auto* text = message->gameObject().GetComponent<Text>()) text->SetText("Not reloaded: " + error);
}

}  // namespace rw
