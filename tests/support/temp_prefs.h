#pragma once
#include <filesystem>
#include <memory>
#include <random>

#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"

namespace rw::test {

// A fresh preference store in its own temp folder, installed behind PlayerPrefs while it lives.
class TempPrefs {
 public:
  TempPrefs() : folder_(std::filesystem::temp_directory_path() / ("rw_prefs_" + std::to_string(std::random_device{}()))) {
    std::filesystem::remove_all(folder_);
    Open();
  }
  ~TempPrefs() {
    PlayerPrefs::Use(nullptr);
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  // Closes and opens the store again, as a new run of the game would.
  void Reopen() {
    PlayerPrefs::Use(nullptr);
    store_.reset();
    Open();
  }
  PreferenceStore& store() { return *store_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Open() {
    store_ = std::make_unique<PreferenceStore>(folder_);
    PlayerPrefs::Use(store_.get());
  }
  std::filesystem::path folder_;
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace rw::test
