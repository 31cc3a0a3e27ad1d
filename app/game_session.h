#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rw {

class World;
class PreferenceStore;
class AdBackend;

struct SessionOptions {
  std::filesystem::path data;  // empty: found as FindDataFolder says
  std::filesystem::path save;  // empty: the user data folder
  bool scratchSave = false;    // the save folder goes after the run: the store skips the disk sync
  std::string lang;            // "en", "zh" or empty for the device language
  uint64_t seed = 1;
  bool seedFromClock = false;  // the played game; the sim and tests repeat exactly
  bool captureLog = false;     // keep log lines for the report instead of printing them
  bool unheard = false;        // nobody listens (the sim): sounds keep time without a mixer
  bool debug = false;          // --debug: the level-jump button and the frame rate are shown
  // The played game shows desktop advertisement panels; the sim and tests script the service
  // (a ready video watched to the end, unless told otherwise).
  std::shared_ptr<AdBackend> ads;
};

// One run of the game: the world on the data folder, the preference store of the save folder,
// the maker's service configured, the random generator seeded.
class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  ~GameSession();

  World& world() { return *world_; }
  PreferenceStore& prefs() { return *prefs_; }
  const SessionOptions& options() const { return options_; }
  const std::vector<std::string>& logLines() const { return log_; }

  // For a process about to end: the world is not torn down with the session but left to the
  // process's exit (the store and the log still close with the session). It stays reachable,
  // so that leak checkers do not count it.
  void LeaveWorldToExit();
  // Runs game frames until the game quits or, when given, `seconds` of game time have passed.
  void RunHeadless(std::optional<double> seconds);
  // What the sim prints, as JSON text: scene, log lines, design events, the store, every live
  // object, and the outcome when there is one.
  std::string Report(const std::optional<std::string>& outcome = std::nullopt) const;

 private:
  SessionOptions options_;
  std::vector<std::string> log_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<World> world_;
};

}  // namespace rw
