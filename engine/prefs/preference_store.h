#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace rw {

// A stored value keeps the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
  bool operator==(const PrefEntry&) const = default;
};

// Text, integer and float values under text keys, in one SQLite file (WAL, synchronous FULL).
// Every Set and Delete is committed to disk before it returns, so a killed process or a power cut
// loses nothing that was written (a Scratch store leaves the flushing to the system). Keys and values are stored byte for byte.
//
// Typed reads are strict: a key that is absent, or that holds
// another type, reads as the default (GetInt on a float or on the text "5" gives the default; no
// conversion). HasKey is true whatever the type. Writing a key replaces its value and its type.
//
// A file that SQLite cannot read as a database is moved aside to "prefs.sqlite.corrupt-<UTC time>"
// (with its -wal/-shm files), a warning says where, and the store starts empty. Nothing is deleted.
// Main thread only.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  // Scratch: a folder thrown away after the run (the sim's own), whose commits skip the disk sync.
  enum class Durability { Synced, Scratch };

  // Opens or creates `folder`/prefs.sqlite, creating the folder when missing. Throws PrefsError
  // naming the path when that fails for any reason other than a corrupt file or a full disk. On a
  // full disk the store is read as it stands, a warning says progress cannot be saved, and this
  // run's writes are kept in memory only (unsaved()).
  explicit PreferenceStore(const std::filesystem::path& folder, Durability durability = Durability::Synced);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Writes throw PrefsError naming the file and key when the disk refuses them (and for a NaN float,
  // which SQLite cannot store).
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::optional<PrefValue> Get(std::string_view key) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Nothing to do: every write is already on disk. Game code still marks the end of a batch of
  // writes with it, which keeps those places visible.
  void Save() {}

  // Sorted by key (byte order).
  std::vector<std::string> Keys() const;
  std::vector<PrefEntry> Entries() const;

  const std::filesystem::path& path() const { return path_; }
  Durability durability() const { return durability_; }
  bool unsaved() const { return unsaved_; }
  // Where a corrupt file found at open was moved; empty when there was none.
  const std::filesystem::path& movedAside() const { return movedAside_; }

 private:
  struct Db;
  void Write(std::string_view key, const PrefValue& value);
  static bool DiskIsFull(const std::filesystem::path& folder);
  void OpenUnsaved(const std::string& why);

  std::filesystem::path path_;
  Durability durability_;
  std::filesystem::path movedAside_;
  std::unique_ptr<Db> db_;
  bool unsaved_ = false;
  // What a read found or a write left under each key. The file is this store's alone while it is
  // open, so a key is asked of SQLite once (each query costs file locks).
  struct Known {
    bool exists = false;
    std::optional<PrefValue> value;  // none also for a row of a type this store never writes
  };
  mutable std::unordered_map<std::string, Known> known_;
  const Known& Look(std::string_view key) const;
};

}  // namespace rw
