/*
 * Funnels the static preference calls through two helpers that share one store pointer: Write for
 * setters and deletes, Read for getters and HasKey. Each helper checks the pointer, runs the
 * caller's lambda on the store and catches PrefsError there. Nothing here locks, so calls belong
 * on the store's thread.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_error.h"

namespace rw {
namespace {

// Not owned: whoever installs a store keeps it alive, and its destructor clears this pointer if it
// is still the current one.
PreferenceStore* current = nullptr;
bool warnedNoStore = false;

template <class F>
void Write(std::string_view key, F&& write) {
  if (!current) {
    // With no store, SetInt("a", 1) then SetInt("b", 2) logs only "a".
    if (!warnedNoStore) Log::Warning("no preference store: \"{}\" and later writes are not kept", key);
    warnedNoStore = true;
    return;
  }
  try {
    write(*current);
  } catch (const PrefsError& e) {
    Log::Error("{}", e.what());
  }
}

template <class T, class F>
T Read(T defaultValue, F&& read) {
  if (!current) return defaultValue;
  try {
    return read(*current);
  } catch (const PrefsError& e) {
    Log::Error("{}", e.what());
    return defaultValue;
  }
}

}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) {
  current = store;
  // Rearms the warning, so writes dropped after a later uninstall are reported again.
  warnedNoStore = false;
}

PreferenceStore* PlayerPrefs::store() { return current; }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Write(key, [&](PreferenceStore& s) { s.SetString(key, value); });
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Write(key, [&](PreferenceStore& s) { s.SetInt(key, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Write(key, [&](PreferenceStore& s) { s.SetFloat(key, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  // T is deduced from the first argument, so a std::string makes the result own its text.
  return Read(std::string(defaultValue), [&](PreferenceStore& s) { return s.GetString(key, defaultValue); });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Read(defaultValue, [&](PreferenceStore& s) { return s.GetInt(key, defaultValue); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Read(defaultValue, [&](PreferenceStore& s) { return s.GetFloat(key, defaultValue); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Read(false, [&](PreferenceStore& s) { return s.HasKey(key); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Write(key, [&](PreferenceStore& s) { s.DeleteKey(key); });
}

void PlayerPrefs::DeleteAll() {
  Write("every key", [](PreferenceStore& s) { s.DeleteAll(); });
}

void PlayerPrefs::Save() {
  // Skips Write, so without a store it neither warns nor uses up the one warning.
  if (current) current->Save();
}

}  // namespace rw
