#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/ref.h"

namespace rw {

class World;
class GameObject;

// Live editing of a level: plays a scene file as the level and plays it again, at once, whenever
// the file or a template, picture or sound the game has read is saved. A save that does not load
// shows its error on screen and in the terminal, and the last good level plays on.
class LevelWatcher {
 public:
  // File times are compared this often (real seconds): a save shows within a second.
  static constexpr double kPollSeconds = 0.25;

  // Watches `scene`, a level file already played through the game manager (EnterLevel).
  LevelWatcher(World& world, std::filesystem::path scene);
  ~LevelWatcher();

  // Call between frames with the real time in seconds; reloads when a watched file changed.
  void Poll(double now);

  // Why the last save did not load; empty while the level on screen is the file as saved.
  const std::string& error() const { return error_; }
  int reloads() const { return reloads_; }

 private:
  struct Watched {
    std::string asset;  // the path under the data folder; empty for the scene file
    std::filesystem::file_time_type time;
  };

  // Starts watching files read since the last look; true when a watched one was saved since.
  bool LookForSaves();
  void Reload();
  void ShowError(const std::string& error);

  World& world_;
  std::filesystem::path scene_;
  std::map<std::filesystem::path, Watched> watched_;
  double nextPoll_ = 0;
  std::string error_;
  int reloads_ = 0;
  Ref<GameObject> banner_;
};

}  // namespace rw
