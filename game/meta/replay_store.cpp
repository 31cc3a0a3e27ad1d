/*
 * Keeps at most one winning attempt per level: the actions go to a JSON file, the win time to the
 * preferences under a key made from the level name. Offer compares the new time with the stored
 * one, writes the file and then the time, so that the two describe the same win. PathOf needs a
 * preference store, and the other methods take its empty path to mean that nothing is kept or can
 * be.
 */
#include "game/meta/replay_store.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"

namespace rw {
namespace {

std::string TimeKey(const std::string& level) { return "ReplayTime_" + level; }

// One action a line, as the solutions are written.
std::string Lines(const nlohmann::json& actions) {
  // The separator goes before each action but the first, so the text stays valid JSON; an empty
  // list gives an empty array.
  std::string text = "[";
  for (size_t i = 0; i < actions.size(); ++i) text += (i ? ",\n  " : "\n  ") + actions[i].dump();
  return text + "\n]\n";
}

// A throwaway save folder's file needs no crash safety: written where it lies, without the
// temporary file and the rename.
void WriteInPlace(const std::filesystem::path& file, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a full disk shows in the state tested next. A
  // folder that could not be made shows there too, as a failed open.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

// The level becomes a file name, so a name such as "a/b", which would point into another folder,
// gets no path.
bool PlainName(const std::string& level) {
  return !level.empty() && level != "." && level != ".." && level.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::filesystem::path ReplayStore::PathOf(const std::string& level) {
  const PreferenceStore* store = PlayerPrefs::store();
  if (!store || !PlainName(level)) return {};
  return store->path().parent_path() / "replays" / (level + ".json");
}

bool ReplayStore::Has(const std::string& level) {
  const auto path = PathOf(level);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool ReplayStore::Offer(const std::string& level, const nlohmann::json& actions, double winTime) {
  const auto path = PathOf(level);
  if (path.empty()) return false;
  // The stored time counts only while its file exists: once the file is gone, a win of any length
  // is taken.
  if (Has(level) && PlayerPrefs::HasKey(TimeKey(level)) && PlayerPrefs::GetFloat(TimeKey(level)) <= winTime)
    return false;
  try {
    if (PlayerPrefs::store()->durability() == PreferenceStore::Durability::Synced)
      WriteFileAtomically(path, Lines(actions), true);
    else
      WriteInPlace(path, Lines(actions));
  } catch (const std::exception& e) {
    Log::Warning("the replay was not kept: {}", e.what());
    return false;
  }
  // Set only after the write succeeded; otherwise a failed write would leave a time that no kept
  // replay matches.
  PlayerPrefs::SetFloat(TimeKey(level), static_cast<float>(winTime));
  return true;
}

}  // namespace rw
