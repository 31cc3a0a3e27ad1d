#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "game/core/singleton.h"
#include "game/meta/red_mark_config.h"
#include "game/save/save_util.h"

namespace rw {

// The player's progress, held in memory and saved to the preference store the moment it changes, so
// a crash loses nothing.
class SaveManager : public Singleton<SaveManager> {
 public:
  using Clock = std::chrono::system_clock;

  std::vector<std::string> skinIDList;
  std::string currentSelectSkinID = "1";
  ListMap newCollectionSave;
  ListMap newLockCollectionSave;
  NumberMap RedMarkSave;
  bool isNewUser = true;
  bool isEvaluated = false;
  Clock::time_point loginTime;

  // Loads the state and applies the sound setting; `now` is the start of this run.
  void Init(Clock::time_point now = Clock::now());
  void SaveSkin(const std::string& id);
  void SaveCurrentSkinID(const std::string& id);
  void SaveCollection();
  void SaveLockCollection();
  void SaveRedMark(RedMarkId redMarkId);
  void RemoveRedMark(RedMarkId redMarkId);
  void SaveNewUser();
  int GetEvaluate() const;
  void SaveEvaluate(int value);
  int LoadTimes() const;
  void SetLoadTimes(int times);
  void DeleteAll();

  static const char* RedMarkName(RedMarkId id) { return id == RedMarkId::Collection ? "Collection" : "Skin"; }
  // "2026-12-29 22:38:10", local time; only the date is ever compared.
  static std::string DateTimeText(Clock::time_point t);
};

}  // namespace rw
