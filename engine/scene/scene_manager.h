#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/world_phases.h"

namespace rw {

class World;

// A background scene load. Progress holds at 0.9 until activation is allowed; the scene then
// activates at the end of a frame and the load reports done.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string scene;
  float progress_ = 0;
  bool done_ = false;
  int64_t readyFrame_ = 0;
};

// Loads scenes into one world; a load asked for inside a frame lands at that frame's end.
class SceneManager : public WorldSystem, public TickPhase {
 public:
  explicit SceneManager(World& world);
  ~SceneManager() override;
  static SceneManager& Of(World& world);

  // Replaces the scene's objects (kept ones stay) at the end of this frame, or at once when
  // called outside a frame. `scene` is a name under scenes/ or a path to a scene file.
  void LoadScene(std::string_view scene);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view scene);
  // The scene of that build number (project.json's scenesInBuild); throws on an unknown number.
  void LoadScene(int buildIndex);
  // Replaces the scene's objects at once with those `text` describes, as if read from `where`
  // (for callers that hold the text: the fuzzer). Outside a frame.
  void LoadSceneText(std::string_view text, const std::string& where);
  const std::string& activeSceneName() const { return active_; }
  // Why the last scene that was asked for did not load; empty once one loads.
  const std::string& loadError() const { return loadError_; }

  // Raised with the scene's name after its objects were built and woken.
  Event<const std::string&> sceneLoaded;

  // The end of a frame: a pending scene activates once it is read and allowed to.
  void Tick(const Time& time) override;

 private:
  void ActivatePending();
  void Activate(const std::string& scene);
  void Build(const nlohmann::json& file, const std::string& where, const std::string& scene);
  void Fail(const std::string& scene, const std::string& why);

  World& world_;
  std::string active_;
  std::string loadError_;
  std::shared_ptr<AsyncOperation> pending_;
};

}  // namespace rw
