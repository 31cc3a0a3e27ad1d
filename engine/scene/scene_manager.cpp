/*
 * Turns a load request into a swap of the world's objects. LoadScene and LoadSceneAsync fill one
 * pending slot, so a newer request replaces one that has not activated yet; Tick, or LoadScene
 * itself outside a frame, empties it through ActivatePending, Activate and Build. LoadSceneText
 * skips the slot and goes straight to Build. A failed parse or build is logged and kept as the
 * load error.
 */
#include "engine/scene/scene_manager.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/scene_file.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {
namespace {

// "levels/cave.json", taken as a path, becomes "cave"; a plain name is kept as it is.
std::string SceneName(std::string_view scene) {
  return SceneFile::IsPath(scene) ? std::filesystem::path(scene).stem().string() : std::string(scene);
}

}  // namespace

SceneManager::SceneManager(World& world) : world_(world) { world_.SetScenePhase(this); }

SceneManager::~SceneManager() { world_.SetScenePhase(nullptr); }

SceneManager& SceneManager::Of(World& world) { return world.system<SceneManager>(); }

void SceneManager::Tick(const Time&) { ActivatePending(); }

void SceneManager::LoadScene(std::string_view scene) {
  pending_ = std::make_shared<AsyncOperation>();
  pending_->scene = scene;
  // At 0.9 ActivatePending skips the frame wait that an async load goes through.
  pending_->progress_ = 0.9f;
  if (!world_.inFrame()) ActivatePending();
}

void SceneManager::LoadScene(int buildIndex) {
  const auto& scenes = world_.project().scenesInBuild;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size()))
    throw std::runtime_error("no scene of build number " + std::to_string(buildIndex) + " in project.json's scenesInBuild");
  LoadScene(scenes[buildIndex]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view scene) {
  pending_ = std::make_shared<AsyncOperation>();
  pending_->scene = scene;
  // Reading takes a frame; the file is parsed then so a missing scene shows early.
  pending_->readyFrame_ = world_.time().frameCount + 1;
  return pending_;
}

void SceneManager::ActivatePending() {
  if (!pending_) return;
  // The copy keeps the operation alive once the slot is empty. The slot is emptied before
  // Activate, so a sceneLoaded handler can ask for another scene without that request being wiped.
  auto op = pending_;
  if (op->progress_ < 0.9f) {
    if (world_.time().frameCount < op->readyFrame_) {
      op->progress_ = 0.5f;
      return;
    }
    op->progress_ = 0.9f;
  }
  if (!op->allowSceneActivation) return;
  pending_.reset();
  Activate(op->scene);
  // Reached after a failed load too, as Activate reports through loadError() and does not throw.
  op->progress_ = 1;
  op->done_ = true;
}

void SceneManager::Activate(const std::string& scene) {
  std::optional<SceneFile> file;
  try {
    file.emplace(Assets::Of(world_), scene);
  } catch (const std::exception& e) {
    Fail(scene, e.what());
    return;
  }
  Build(file->json(), file->where(), scene);
}

void SceneManager::LoadSceneText(std::string_view text, const std::string& where) {
  nlohmann::json file;
  try {
    file = ParseJson(text, where);
  } catch (const std::exception& e) {
    Fail(where, e.what());
    return;
  }
  Build(file, where, where);
}

void SceneManager::Build(const nlohmann::json& file, const std::string& where, const std::string& scene) {
  // The new scene is built dormant next to the old one, so a broken file leaves the old one standing.
  std::vector<Ref<GameObject>> old;
  for (GameObject* root : world_.roots())
    if (!root->keptAcrossScenes()) old.emplace_back(*root);
  world_.BeginLoad();
  ObjectBuilder builder(Assets::Of(world_));
  try {
    ReadContext ctx{Assets::Of(world_), where};
    // contains() has to come first: operator[] on a const json object requires the key to exist.
    if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array())
      ctx.Fail("expected {\"objects\": [ ... ]}");
    for (auto it = file.begin(); it != file.end(); ++it)
      if (it.key() != "objects" && it.key() != "name") ctx.Fail("unknown key \"" + it.key() + "\"");
    builder.BuildScene(file["objects"], where);
  } catch (const std::exception& e) {
    builder.DestroyBuilt();
    world_.FlushDestroysNow();
    world_.EndLoad();
    Fail(scene, e.what());
    return;
  }
  for (auto& ref : old)
    if (ref) world_.Destroy(*ref);
  world_.FlushDestroysNow();
  // The name and the cleared error are set before EndLoad, so whatever runs from there on sees the
  // new scene as active.
  active_ = SceneName(scene);
  loadError_.clear();
  world_.EndLoad();
  sceneLoaded.Raise(active_);
}

void SceneManager::Fail(const std::string& scene, const std::string& why) {
  loadError_ = why;
  Log::Error("LoadScene {}: {}", scene, why);
}

}  // namespace rw
