/*
 * Mirrors the preference store in memory: Init fills the fields once at the start, and the Save
 * methods write changes back. The two collection maps are public and changed from outside, so
 * whoever changes one must call its Save method. Evaluation and load counts have no such copy of
 * their number and are read from the store at each call. SkinManager builds on the skin fields, so
 * Init has to come first.
 */
#include "game/save/save_manager.h"

#include <ctime>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/player_prefs.h"
#include "game/save/save_config.h"

namespace rw {
namespace {

std::tm LocalTime(SaveManager::Clock::time_point t) {
  const std::time_t seconds = SaveManager::Clock::to_time_t(t);
  std::tm local{};
  // Fills the caller's own struct, where plain localtime would return a shared one.
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

// Fields run from year to second and are padded with zeros, which lets texts be compared as dates.
// The 19 characters and the terminator fit the buffer.
std::string SaveManager::DateTimeText(Clock::time_point t) {
  const std::tm local = LocalTime(t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void SaveManager::Init(Clock::time_point now) {
  skinIDList.clear();
  if (PlayerPrefs::HasKey(SaveConfig::SKIN_KEY))
    for (char c : PlayerPrefs::GetString(SaveConfig::SKIN_KEY)) skinIDList.emplace_back(1, c);
  currentSelectSkinID = PlayerPrefs::GetString(SaveConfig::CURRENTSKIN_KEY, "1");
  if (PlayerPrefs::HasKey(SaveConfig::NEW_COLLECTION_KEY))
    newCollectionSave = SaveUtil::GetDict(SaveConfig::NEW_COLLECTION_KEY, true);
  if (PlayerPrefs::HasKey(SaveConfig::NEW_LOCKCOLLECTION_KEY))
    newLockCollectionSave = SaveUtil::GetDict(SaveConfig::NEW_LOCKCOLLECTION_KEY, true);
  // Everyone is new until SaveNewUser stores "1"; a missing key reads as "0".
  isNewUser = PlayerPrefs::GetString(SaveConfig::NEW_USER, "0") == "0";
  isEvaluated = PlayerPrefs::GetInt(SaveConfig::EVALUATED, 0) == SaveConfig::EVALUATE_MAX;

  loginTime = now;
  // Read before the new login overwrites it below; otherwise the two dates would always be equal.
  const std::string last = PlayerPrefs::GetString(SaveConfig::LOGIN, "");
  // The stored text starts with the date, so comparing the dates as texts orders them by day.
  if (!last.empty() && DateTimeText(now).substr(0, 10) > last.substr(0, 10) && !isEvaluated)
    PlayerPrefs::SetInt(SaveConfig::EVALUATED, 0);
  PlayerPrefs::SetString(SaveConfig::LOGIN, DateTimeText(loginTime));

  if (PlayerPrefs::HasKey(SaveConfig::REDMARK)) RedMarkSave = SaveUtil::GetDict(SaveConfig::REDMARK);
  const bool soundOn = PlayerPrefs::GetString(SaveConfig::SOUND_KEY, "1") == "1";
  AudioListener::SetVolume(soundOn ? 1.f : 0.f);
  // Written back so that the key holds "1" or "0" from now on, even if it was missing or held
  // something else.
  PlayerPrefs::SetString(SaveConfig::SOUND_KEY, soundOn ? "1" : "0");
}

// Rewrites the whole list as one string, so each id must be a single character to be split again
// by Init.
void SaveManager::SaveSkin(const std::string& id) {
  skinIDList.push_back(id);
  std::string all;
  for (const auto& s : skinIDList) all += s;
  PlayerPrefs::SetString(SaveConfig::SKIN_KEY, all);
}

void SaveManager::SaveCurrentSkinID(const std::string& id) {
  currentSelectSkinID = id;
  PlayerPrefs::SetString(SaveConfig::CURRENTSKIN_KEY, id);
}

void SaveManager::SaveCollection() { SaveUtil::SaveDict(SaveConfig::NEW_COLLECTION_KEY, newCollectionSave); }
void SaveManager::SaveLockCollection() { SaveUtil::SaveDict(SaveConfig::NEW_LOCKCOLLECTION_KEY, newLockCollectionSave); }

void SaveManager::SaveRedMark(RedMarkId redMarkId) {
  // The presence of the name is the mark and the 1 is only a filler, so a mark already set needs
  // no write.
  if (RedMarkSave.contains(RedMarkName(redMarkId))) return;
  RedMarkSave[RedMarkName(redMarkId)] = 1;
  SaveUtil::SaveDict(SaveConfig::REDMARK, RedMarkSave);
}

void SaveManager::RemoveRedMark(RedMarkId redMarkId) {
  // erase returns how many entries went; with 0 the stored text is still right.
  if (RedMarkSave.erase(RedMarkName(redMarkId)) == 0) return;
  SaveUtil::SaveDict(SaveConfig::REDMARK, RedMarkSave);
}

void SaveManager::SaveNewUser() {
  PlayerPrefs::SetString(SaveConfig::NEW_USER, "1");
  isNewUser = false;
}

int SaveManager::GetEvaluate() const { return PlayerPrefs::GetInt(SaveConfig::EVALUATED, 0); }
void SaveManager::SaveEvaluate(int value) { PlayerPrefs::SetInt(SaveConfig::EVALUATED, value); }
int SaveManager::LoadTimes() const { return PlayerPrefs::GetInt(SaveConfig::LEVEL_LOAD_TIMES, SaveConfig::LOAD_TIMES_DEF); }
void SaveManager::SetLoadTimes(int times) { PlayerPrefs::SetInt(SaveConfig::LEVEL_LOAD_TIMES, times); }
// Empties the store only; the fields in memory are left as they are.
void SaveManager::DeleteAll() { PlayerPrefs::DeleteAll(); }

}  // namespace rw
