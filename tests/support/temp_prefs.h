#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

namespace rw::test {

// A fresh preference store in its own temp folder, installed behind PlayerPrefs while it lives.
class TempPrefs {
 public:
  TempPrefs() { Open(); }
  ~TempPrefs() {
    PlayerPrefs::Use(nullptr);
    store_.reset();
  }
  // Closes and opens the store again, as a new run of the game would.
  void Reopen() {
    PlayerPrefs::Use(nullptr);
    store_.reset();
    Open();
  }
  PreferenceStore& store() { return *store_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  void Open() {
    store_ = std::make_unique<PreferenceStore>(folder_.path());
    PlayerPrefs::Use(store_.get());
  }
  TempDir folder_;
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace rw::test
