/*
 * Tests PreferenceStore, a typed key and value store kept in one SQLite file inside a folder. The
 * main tool is a second store opened on the same folder, which shows what reached the file rather
 * than what the first store remembers. The tests cover round trips and type rules, reads after
 * each kind of change, a writer killed in its loop, and files that cannot be used. A corrupt file
 * is moved aside and the store starts empty, whereas an unusable path raises PrefsError and moves
 * nothing.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/prefs/prefs_error.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

class PreferenceStoreTest : public testing::Test {
 protected:
  test::TempDir folder;
  // Where a store opened on the folder keeps its file. Tests put bytes or a directory here before
  // opening one.
  fs::path file() const { return folder.path() / PreferenceStore::kFileName; }
};

// A store reopened on the same folder stands in for the next run of the game.
TEST_F(PreferenceStoreTest, KeepsEveryValueAndItsTypeAcrossReopening) {
  // The list is in byte order of the keys, capitals before small letters, because Entries is
  // compared with it element by element. A new entry has to go in its sorted place.
  const std::vector<PrefEntry> entries = {
      {"", std::string("an empty key")},
      {"LastLevel", 12},
      {"current skin", std::string("1")},
      {"empty", std::string()},
      {"float", 0.1f},
      {"float max", FLT_MAX},
      {"float smallest", FLT_TRUE_MIN},
      {"infinity", -INFINITY},
      {"int max", INT_MAX},
      {"int min", INT_MIN},
      {"long", std::string(100000, 'x')},
      {"nul inside", std::string("a\0b", 3)},
      {"retyped", 2.5f},
      {"zh", std::string("\xe4\xb8\xad\xe6\x96\x87")},
  };
  // A scratch store (the sim's own folder) skips the disk sync and keeps everything the same way.
  for (const auto durability : {PreferenceStore::Durability::Synced, PreferenceStore::Durability::Scratch}) {
    const bool synced = durability == PreferenceStore::Durability::Synced;
    SCOPED_TRACE(synced ? "synced" : "scratch");
    // Each mode has its own folder, so the second pass cannot read what the first one wrote.
    const fs::path at = folder.path() / (synced ? "synced" : "scratch");
    {
      PreferenceStore store(at, durability);
      // The loop below writes this key again as a float, so the new type must replace the old one
      // and not just the value.
      store.SetString("retyped", "first a text");
      store.SetString("deleted", "gone");
      for (auto& [key, value] : entries) {
        // Exactly one of these three matches an entry, which sends it through the setter of its
        // own type.
        if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
      }
      store.DeleteKey("deleted");
    }
    PreferenceStore store(at, durability);
    EXPECT_EQ(store.Entries(), entries);
    EXPECT_EQ(store.GetInt("int min"), INT_MIN);
    EXPECT_EQ(store.GetFloat("float smallest"), FLT_TRUE_MIN);
    // The length is given because a string built from the literal alone would end at the nul,
    // leaving just "a".
    EXPECT_EQ(store.GetString("nul inside"), std::string("a\0b", 3));
    EXPECT_FALSE(store.HasKey("deleted"));

    store.DeleteAll();
    // The first store is still open here, so the deletion must be in the file by the time
    // DeleteAll returns.
    PreferenceStore reopened(at, durability);
    EXPECT_TRUE(reopened.Entries().empty());
  }
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
  // The last three fields are what each getter must return. -1 and "default" are the fallbacks
  // passed below, so they mark a type that does not match. Nothing is converted: the text "5" does
  // not read as the int 5, nor the int 7 as a float.
  struct Case {
    const char* key;
    PrefValue stored;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"int", 7, 7, -1, "default"},
      {"float", 2.5f, -1, 2.5f, "default"},
      {"number text", std::string("5"), -1, -1, "5"},
      {"float text", std::string("2.5"), -1, -1, "2.5"},
  };
  PreferenceStore store(folder.path());
  for (auto& c : cases) {
    // The setter is picked at compile time from the type the variant holds, so each value is
    // stored under its own type.
    std::visit([&](auto& v) {
      using T = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<T, int>) store.SetInt(c.key, v);
      if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
      if constexpr (std::is_same_v<T, std::string>) store.SetString(c.key, v);
    }, c.stored);
    SCOPED_TRACE(c.key);
    // The key counts as present whatever type is later asked for.
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, -1), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "default"), c.asString);
  }
  EXPECT_FALSE(store.HasKey("absent"));
  EXPECT_EQ(store.GetInt("absent", 3), 3);
  EXPECT_EQ(store.GetString("absent", "none"), "none");
}

TEST_F(PreferenceStoreTest, KeysWithSqlMetacharactersAreStoredLiterally) {
  std::vector<std::string> keys = {"it's", "say \"hi\"", "'; DROP TABLE prefs; --", "%", "_", "a%b", "back\\slash",
                                   "?1", ":name", "semi;colon", "new\nline"};
  {
    PreferenceStore store(folder.path());
    // The value carries quotes as well, so both key and value are tried as literal text.
    for (auto& key : keys) store.SetString(key, key + " = ' OR 1=1");
    store.DeleteKey("%");  // a LIKE or an interpolated query would take others with it
  }
  // The expected list loses the deleted key and is sorted, since Keys is compared in order.
  keys.erase(std::find(keys.begin(), keys.end(), "%"));
  std::sort(keys.begin(), keys.end());
  PreferenceStore store(folder.path());
  EXPECT_EQ(store.Keys(), keys);
  for (auto& key : keys) EXPECT_EQ(store.GetString(key), key + " = ' OR 1=1");
}

TEST_F(PreferenceStoreTest, NanIsRefusedNamingTheKey) {
  PreferenceStore store(folder.path());
  try {
    store.SetFloat("volume", NAN);
    FAIL() << "no error";
  } catch (const PrefsError& e) {
    EXPECT_NE(std::string(e.what()).find("\"volume\""), std::string::npos) << e.what();
  }
  // The refused write must leave no entry behind.
  EXPECT_FALSE(store.HasKey("volume"));
}

// Reads are answered from what the store already knows: after every kind of change they must
// still say what the file says.
TEST_F(PreferenceStoreTest, ReadsAfterEachChangeAgreeWithTheFile) {
  struct Step {
    const char* name;
    std::function<void(PreferenceStore&)> change;
  };
  // The steps run in order on one key, each from the state the last one left. Reading the key
  // while it is absent comes first, so a remembered absence has to give way to the write that
  // follows.
  const Step steps[] = {
      {"read while absent", [](PreferenceStore& s) { EXPECT_FALSE(s.HasKey("k")); }},
      {"written", [](PreferenceStore& s) { s.SetInt("k", 4); }},
      {"retyped", [](PreferenceStore& s) { s.SetString("k", "four"); }},
      {"refused write", [](PreferenceStore& s) { EXPECT_THROW(s.SetFloat("k", NAN), PrefsError); }},
      {"deleted", [](PreferenceStore& s) { s.DeleteKey("k"); }},
      {"written again", [](PreferenceStore& s) { s.SetFloat("k", 0.5f); }},
      {"all deleted", [](PreferenceStore& s) { s.DeleteAll(); }},
  };
  PreferenceStore store(folder.path());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(store);
    // Opened anew at each step, so it has nothing remembered from before and answers from the
    // file.
    const PreferenceStore file(folder.path());
    EXPECT_EQ(store.Get("k"), file.Get("k"));
    EXPECT_EQ(store.HasKey("k"), file.HasKey("k"));
  }
}

// The child writes keys in a loop and reports each write after it returned; whatever the moment
// of the kill, every reported key must be in the file.
TEST_F(PreferenceStoreTest, KilledWriterLosesNoWriteThatReturned) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    try {
      PreferenceStore store(folder.path());
      for (int i = 0;; ++i) {
        // A number is reported only after both its writes have returned, so a report of i vouches
        // for its key and for a counter of at least i.
        store.SetInt("key " + std::to_string(i), i);
        store.SetInt("counter", i);
        if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    } catch (...) {
      // Using _exit ends the child without running the destructors and exit handlers it inherited,
      // which could otherwise remove the parent's temp folder.
      _exit(2);
    }
  }
  // The parent must close its own copy of the write end, or the draining loop below would never
  // see the end of the pipe and would hang.
  close(pipeFds[1]);
  int last = -1, i = 0;
  while (last < 200 && read(pipeFds[0], &i, sizeof i) == sizeof i) last = i;
  kill(child, SIGKILL);
  while (read(pipeFds[0], &i, sizeof i) == sizeof i) last = i;  // reports already in the pipe
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that ended by itself, with status 1 or 2, would mean that no write was cut short by
  // the kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
  ASSERT_GE(last, 200);

  test::LogCapture log;
  PreferenceStore store(folder.path());
  // The file left by the kill must open as an ordinary one, neither moved aside nor reported.
  EXPECT_TRUE(store.movedAside().empty());
  EXPECT_TRUE(log.lines.empty()) << testing::PrintToString(log.lines);
  // The child may have written further than it could report, so the counter can be ahead of last
  // but not behind it.
  EXPECT_GE(store.GetInt("counter", -1), last);
  int lost = 0;
  // The fallback of -1 equals no k, so a missing key counts as lost just like a wrong value. With
  // last at 200, this checks 201 keys.
  for (int k = 0; k <= last; ++k) lost += store.GetInt("key " + std::to_string(k), -1) != k;
  EXPECT_EQ(lost, 0) << "of " << last + 1 << " returned writes";
}

struct CorruptCase {
  const char* name;
  // The folder lets a case build a real store first and then damage its bytes.
  std::string (*make)(const fs::path& folder);  // returns the bytes to leave in the store's file
};

// The 400 values of 200 characters come to 80000 bytes, enough for a file of many pages. The inner
// block closes the store before its file is read.
std::string RealStoreBytes(const fs::path& folder) {
  {
    PreferenceStore store(folder);
    for (int i = 0; i < 400; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'v'));
  }
  return ReadBytes(folder / PreferenceStore::kFileName);
}

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

const CorruptCase kCorruptCases[] = {
    {"garbage", [](const fs::path&) {
       std::string bytes(8192, '\0');
       for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
       return bytes;
     }},
    {"text", [](const fs::path&) { return std::string("LastLevel=3\n"); }},
    {"truncated header", [](const fs::path& folder) { return RealStoreBytes(folder).substr(0, 60); }},
    {"half a file", [](const fs::path& folder) {
       std::string bytes = RealStoreBytes(folder);
       return bytes.substr(0, bytes.size() / 2);
     }},
    {"damaged pages", [](const fs::path& folder) {
       std::string bytes = RealStoreBytes(folder);
       // Bytes 8192 to 24575 are overwritten. The start of the file, with SQLite's header, stays
       // intact, so the damage has to be found further in.
       std::fill(bytes.begin() + 4096 * 2, bytes.begin() + 4096 * 6, '\x5a');
       return bytes;
     }},
};

class CorruptPrefsFileTest : public PreferenceStoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPrefsFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  const std::string bytes = GetParam().make(folder.path());
  // This replaces the whole file, including one that a real store may have just made in the same
  // folder.
  WriteBytes(file(), bytes);
  // SQLite looks for a database's write-ahead log under this name, so an old one must move away
  // with its file and not stay beside the new one.
  WriteBytes(fs::path(file().string() + "-wal"), "an old log");

  test::LogCapture log;
  fs::path aside;
  {
    PreferenceStore store(folder.path());
    aside = store.movedAside();
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("LastLevel", 4);
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.parent_path(), folder.path());
  EXPECT_TRUE(aside.filename().string().starts_with("prefs.sqlite.corrupt-")) << aside;
  // The file set aside must keep its bytes exactly, so that nothing in it is lost.
  EXPECT_EQ(ReadBytes(aside), bytes);
  EXPECT_EQ(ReadBytes(aside.string() + "-wal"), "an old log");
  EXPECT_TRUE(log.Contains(aside.string())) << testing::PrintToString(log.lines);

  // The second opening shows that the new file is sound and kept the value written after the move.
  PreferenceStore reopened(folder.path());
  EXPECT_TRUE(reopened.movedAside().empty());
  EXPECT_EQ(reopened.GetInt("LastLevel"), 4);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptPrefsFileTest, testing::ValuesIn(kCorruptCases),
                         [](const auto& info) {
                           // GoogleTest does not accept spaces in test names, so "half a file"
                           // becomes half_a_file.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(PreferenceStoreTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
  test::LogCapture log;
  WriteBytes(file(), std::string(600, 'a'));
  // The temporary store is gone at the end of the statement, so its new file is closed before the
  // next line overwrites it.
  fs::path first = PreferenceStore(folder.path()).movedAside();
  WriteBytes(file(), std::string(600, 'b'));
  fs::path second = PreferenceStore(folder.path()).movedAside();
  ASSERT_FALSE(first.empty());
  // The openings follow each other at once, and even then the two names must differ.
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(first), std::string(600, 'a'));
  EXPECT_EQ(ReadBytes(second), std::string(600, 'b'));
}

TEST_F(PreferenceStoreTest, AnUnusableFolderIsAnErrorNamingThePathAndMovesNothing) {
  WriteBytes(folder.path() / "plain file", "x");
  fs::create_directory(file());  // a folder where the store's file belongs
  struct Case {
    fs::path open;
    fs::path named;
  };
  // In the first case the parent is a plain file, so the folder cannot be made and the error names
  // the folder. In the second the folder is fine, but a directory takes the place of the store's
  // file, so the error names that path.
  const Case cases[] = {
      {folder.path() / "plain file" / "save", folder.path() / "plain file" / "save"},
      {folder.path(), file()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.open);
    try {
      PreferenceStore store(c.open);
      ADD_FAILURE() << "opened";
    } catch (const PrefsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(fs::is_directory(file()));
  // The two entries are the ones made above. A third would be something moved aside or left over.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace rw
