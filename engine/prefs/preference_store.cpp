#include "engine/prefs/preference_store.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>

#include "engine/base/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_error.h"

namespace rw {
namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr std::string_view kCompanions[] = {"-wal", "-shm"};

// Thrown while opening when SQLite cannot read the file as a database; the file gets moved aside.
struct NotADatabase {
  std::string reason;
};

bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

// Resets a cached statement when the call ends, so it holds no read transaction open and no
// pointer to the caller's strings.
class Binding {
 public:
  explicit Binding(const Statement& s) : s_(s.get()) {}
  ~Binding() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  operator sqlite3_stmt*() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

std::optional<PrefValue> ReadValue(sqlite3_stmt* s, int column) {
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(s, column);
      if (v < INT_MIN || v > INT_MAX) return std::nullopt;
      return PrefValue(static_cast<int>(v));
    }
    case SQLITE_FLOAT:
      return PrefValue(static_cast<float>(sqlite3_column_double(s, column)));
    case SQLITE_TEXT: {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
      return PrefValue(std::string(text, sqlite3_column_bytes(s, column)));
    }
    default:  // nothing this store writes
      return std::nullopt;
  }
}

std::string ReadText(sqlite3_stmt* s, int column) {
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, sqlite3_column_bytes(s, column)) : std::string();
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) { return fs::path(p.string() + std::string(suffix)); }

bool TakenWithCompanions(const fs::path& p) {
  if (fs::exists(p)) return true;
  for (auto suffix : kCompanions)
    if (fs::exists(WithSuffix(p, suffix))) return true;
  return false;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

void Move(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec)
    throw PrefsError(fmt::format("{}: cannot move the unreadable preference file to {}: {}", from.string(), to.string(),
                                 ec.message()));
}

// Moves the file and its WAL companions to a fresh "<file>.corrupt-<time>[-n]"; never replaces an
// earlier one, so a player's data is never lost to a second failure.
fs::path MoveAside(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path target = base;
  for (int n = 2; TakenWithCompanions(target); ++n) target = base + "-" + std::to_string(n);
  Move(file, target);
  for (auto suffix : kCompanions)
    if (fs::exists(WithSuffix(file, suffix))) Move(WithSuffix(file, suffix), WithSuffix(target, suffix));
  return target;
}

}  // namespace

struct PreferenceStore::Db {
  // Write: the store itself. Read: the file as it stands, never written (a full disk). Memory: a
  // store that keeps its writes for this run only.
  enum class Mode { Write, Read, Memory };
  explicit Db(const fs::path& file, Mode mode = Mode::Write, Durability durability = Durability::Synced);

  [[noreturn]] void Fail(int rc, std::string_view doing) const;
  [[noreturn]] void Corrupt(std::string_view reason) const;
  Statement Prepare(const char* sql) const;
  std::string Pragma(const char* sql) const;
  void BindText(sqlite3_stmt* s, int index, std::string_view text, std::string_view key) const;
  bool StepRow(sqlite3_stmt* s, std::string_view doing, std::string_view key) const;

  fs::path path;
  bool opening = true;
  Connection handle;  // declared before the statements so it closes after they finalize
  Statement get, set, remove, clear, all;
};

namespace {

// A file URI that reads the database as it stands, without the shared-memory file that a read
// of a WAL database otherwise creates.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02x}", c);
    else uri += c;
  }
  return uri + "?immutable=1";
}

}  // namespace

PreferenceStore::Db::Db(const fs::path& file, Mode mode, Durability durability) : path(file) {
  sqlite3* raw = nullptr;
  const std::string name = mode == Mode::Memory ? ":memory:" : mode == Mode::Read ? ImmutableUri(path) : path.string();
  const int flags = mode == Mode::Read ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  handle.reset(raw);
  if (rc != SQLITE_OK) Fail(rc, "cannot open the preference file");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  if (mode == Mode::Write && sqlite3_db_readonly(raw, "main") == 1)
    throw PrefsError(fmt::format("{}: the preference file is read-only", path.string()));

  // Checked before anything is written, so a file that gets moved aside is moved as it was found.
  if (std::string check = Pragma("PRAGMA quick_check"); check != "ok") Corrupt(check);
  if (mode == Mode::Write) {
    // WAL with FULL sync fsyncs the log at every commit: a commit that returned survives a power cut.
    // Set first, so that a scratch store's switch to WAL does not sync either.
    Pragma(durability == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    if (Pragma("PRAGMA journal_mode = WAL") != "wal")
      throw PrefsError(fmt::format("{}: cannot switch the preference file to WAL journaling", path.string()));
  }
  if (mode != Mode::Read) {
    // BLOB affinity keeps each value's storage class as bound: that is how the type is remembered.
    Statement create = Prepare("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    if (int step = sqlite3_step(create.get()); step != SQLITE_DONE) Fail(step, "cannot create the preference table");
    set = Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    remove = Prepare("DELETE FROM prefs WHERE key = ?1");
    clear = Prepare("DELETE FROM prefs");
  }
  get = Prepare("SELECT value FROM prefs WHERE key = ?1");
  all = Prepare("SELECT key, value FROM prefs ORDER BY key");
  opening = false;
}

void PreferenceStore::Db::Fail(int rc, std::string_view doing) const {
  const char* why = handle ? sqlite3_errmsg(handle.get()) : sqlite3_errstr(rc);
  if (opening && IsCorruption(rc)) Corrupt(why);
  throw PrefsError(fmt::format("{}: {}: {}", path.string(), doing, why));
}

void PreferenceStore::Db::Corrupt(std::string_view reason) const {
  // Closing would otherwise checkpoint the WAL into the bad file and delete it; keep both as found.
  if (handle) sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw NotADatabase{std::string(reason)};
}

Statement PreferenceStore::Db::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(handle.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement s(raw);
  if (rc != SQLITE_OK) Fail(rc, fmt::format("cannot prepare \"{}\"", sql));
  return s;
}

std::string PreferenceStore::Db::Pragma(const char* sql) const {
  Statement s = Prepare(sql);
  int rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW) return ReadText(s.get(), 0);
  if (rc != SQLITE_DONE) Fail(rc, sql);
  return {};
}

void PreferenceStore::Db::BindText(sqlite3_stmt* s, int index, std::string_view text, std::string_view key) const {
  // An empty view may have a null data(), which SQLite would bind as NULL rather than "".
  int rc = sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc != SQLITE_OK) Fail(rc, fmt::format("cannot use \"{}\"", key));
}

bool PreferenceStore::Db::StepRow(sqlite3_stmt* s, std::string_view doing, std::string_view key) const {
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail(rc, fmt::format("cannot {} \"{}\"", doing, key));
  return false;
}

PreferenceStore::PreferenceStore(const fs::path& folder, Durability durability)
    : path_(folder / kFileName), durability_(durability) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder))
    throw PrefsError(fmt::format("{}: cannot use it as the preference folder: {}", folder.string(),
                                 ec ? ec.message() : "not a folder"));
  try {
    db_ = std::make_unique<Db>(path_, Db::Mode::Write, durability);
  } catch (const PrefsError& refused) {
    if (!DiskIsFull(folder)) throw;
    OpenUnsaved(refused.what());
  } catch (const NotADatabase& bad) {
    movedAside_ = MoveAside(path_);
    Log::Warning("preference file {} could not be read ({}); moved it to {} and started empty", path_.string(),
                 bad.reason, movedAside_.string());
    try {
      db_ = std::make_unique<Db>(path_, Db::Mode::Write, durability);
    } catch (const NotADatabase& again) {
      throw PrefsError(fmt::format("{}: a new preference file cannot be read: {}", path_.string(), again.reason));
    }
  }
}

bool PreferenceStore::DiskIsFull(const fs::path& folder) {
  constexpr std::uintmax_t kRoomToWrite = 1 << 20;  // what opening and a few commits may need
  std::error_code ec;
  const fs::space_info space = fs::space(folder, ec);
  return !ec && space.available < kRoomToWrite;
}

// The store is read as it stands into memory; this run's writes stay there and are lost at exit.
void PreferenceStore::OpenUnsaved(const std::string& why) {
  std::vector<PrefEntry> entries;
  if (fs::exists(path_)) {
    db_ = std::make_unique<Db>(path_, Db::Mode::Read);
    entries = Entries();
  }
  db_ = std::make_unique<Db>(path_, Db::Mode::Memory);
  for (const PrefEntry& entry : entries) Write(entry.key, entry.value);
  unsaved_ = true;
  Log::Warning("{}: the disk is full, so progress cannot be saved in this run ({})", path_.string(), why);
}

PreferenceStore::~PreferenceStore() {
  if (PlayerPrefs::store() == this) PlayerPrefs::Use(nullptr);
}

void PreferenceStore::Write(std::string_view key, const PrefValue& value) {
  known_.erase(std::string(key));  // unknown until the write has gone through
  Binding s(db_->set);
  db_->BindText(s, 1, key, key);
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    if (std::isnan(*f)) throw PrefsError(fmt::format("{}: cannot write \"{}\": NaN cannot be stored", path_.string(), key));
    sqlite3_bind_double(s, 2, *f);
  } else {
    db_->BindText(s, 2, std::get<std::string>(value), key);
  }
  db_->StepRow(s, "write", key);
  known_[std::string(key)] = {true, value};
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

const PreferenceStore::Known& PreferenceStore::Look(std::string_view key) const {
  std::string name(key);
  if (auto it = known_.find(name); it != known_.end()) return it->second;
  Known found;
  {
    Binding s(db_->get);
    db_->BindText(s, 1, key, key);
    found.exists = db_->StepRow(s, "read", key);
    if (found.exists) found.value = ReadValue(s, 0);
  }
  return known_[std::move(name)] = std::move(found);
}

std::optional<PrefValue> PreferenceStore::Get(std::string_view key) const { return Look(key).value; }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto value = Get(key);
  auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::move(*text) : std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto value = Get(key);
  auto* number = value ? std::get_if<int>(&*value) : nullptr;
  return number ? *number : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto value = Get(key);
  auto* number = value ? std::get_if<float>(&*value) : nullptr;
  return number ? *number : defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Look(key).exists; }

void PreferenceStore::DeleteKey(std::string_view key) {
  known_.erase(std::string(key));
  Binding s(db_->remove);
  db_->BindText(s, 1, key, key);
  db_->StepRow(s, "delete", key);
  known_[std::string(key)] = {};
}

void PreferenceStore::DeleteAll() {
  known_.clear();
  Binding s(db_->clear);
  db_->StepRow(s, "delete", "every key");
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  Binding s(db_->all);
  while (db_->StepRow(s, "list", "every key")) keys.push_back(ReadText(s, 0));
  return keys;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  Binding s(db_->all);
  while (db_->StepRow(s, "list", "every key"))
    if (auto value = ReadValue(s, 1)) entries.push_back({ReadText(s, 0), std::move(*value)});
  return entries;
}

}  // namespace rw
