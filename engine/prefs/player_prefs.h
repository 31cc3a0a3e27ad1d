#pragma once
#include <string>
#include <string_view>

namespace rw {

class PreferenceStore;

// The game's process-wide view of the preference store: static calls, so that game code needs
// no handle to a store. It forwards to the store installed with Use.
// With none installed, reads give the default and writes are dropped with one warning. A store
// error (a full disk) is logged and the game goes on: reads give the default, the write is lost.
class PlayerPrefs {
 public:
  // Null uninstalls. A store uninstalls itself when destroyed.
  static void Use(PreferenceStore* store);
  static PreferenceStore* store();

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace rw
