/*
 * Runs the real executable on broken scenes, scripts, levels, language tables and arguments, and
 * checks how it reports them. Each run starts in a temporary folder that also serves as the
 * player's home, so relative file names resolve there and the real save data stays out of it.
 * Ropewalk collects the exit code and both output streams, and the table of rows says what to
 * expect of them. A last test covers playing on a machine without a display.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out, err;
};

// A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the executable with the player's data folder pointed into `home`; a run past the time
// limit counts as a hang (timeout's 124), a crash as 128 + the signal.
Outcome Ropewalk(const test::TempDir& home, const std::string& args, const std::string& env = "") {
  // env comes right after the unset options and before the assignments, so it can hold further
  // options such as -u NAME. XDG_DATA_HOME puts the store in xdg/ropewalk under home, the folder
  // Saved reads. Both streams go to files that the next run overwrites, so they are read straight
  // after each run.
  const std::string command =
      fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY {} HOME='{}' XDG_DATA_HOME='{}' timeout -s KILL 120 '{}' {} "
                  ">out.txt 2>err.txt",
                  home.path().string(), env, home.path().string(), (home / "xdg").string(), RW_ROPEWALK, args);
  const int status = std::system(command.c_str());
  Outcome run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(home / "out.txt");
  run.err = ReadAll(home / "err.txt");
  return run;
}

// Nested("[", "]", 2) gives "[[]]"; the large depths below test the parser's nesting limit.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// The player's store, to see that no bad run touched it.
std::vector<PrefEntry> Saved(const test::TempDir& home) { return PreferenceStore(home / "xdg" / "ropewalk").Entries(); }

TEST(BadInput, EachIsOneLineNamingThePlaceWithTheRightExitCode) {
  test::TempDir home;
  {
    // The inner block closes this store before Saved opens the same folder. The saved level gives
    // the later comparisons something to lose.
    PreferenceStore player(home / "xdg" / "ropewalk");
    player.SetInt("LastLevel", 3);
  }
  const std::vector<PrefEntry> before = Saved(home);
  const std::string data = RW_DATA_DIR;
  // A copy of the data folder for the rows that need a broken part of it.
  const auto copy = [&](const std::string& name) {
    // Each broken part gets its own full copy, so a row meets just one fault and the shared data
    // folder is not changed.
    fs::copy(data, home / name, fs::copy_options::recursive);
    return (home / name).string();
  };
  const std::string brokenTable = copy("data-broken-table");
  std::ofstream(fs::path(brokenTable) / "Language" / "English.txt") << "gameName_key|Ropewalk\nno bar on this line\n";
  const std::string missingTable = copy("data-missing-table");
  fs::remove(fs::path(missingTable) / "Language" / "English.txt");
  const std::string brokenLevel = copy("data-broken-level");
  // The second comma is the 16th character of the second line, which is the position the
  // check-levels row expects.
  std::ofstream(fs::path(brokenLevel) / "scenes" / "level1.json") << "{\"objects\": [\n  {\"name\": \"a\",,}\n]}";

  // 1e308 is a valid finite double, so the parser accepts it and the range check has to refuse it;
  // as a float it would overflow.
  home.Write("far.json", R"({"objects": [{"name": "Far", "position": [1e308, 0, 0]}]})");
  home.Write("far_script.json", R"([{"t": 1, "press": [1e308, 0]}])");
  // NaN is not a JSON token, so this fails in the parser at column 8, where the N stands, before
  // any range check.
  home.Write("nan_script.json", R"([{"t": NaN, "release": true}])");
  // The outer object is level 1, so 63 brackets reach level 64 and the 64th is one too deep. It
  // stands after the 12 characters of {"objects": and so in column 12 + 64 = 76.
  home.Write("deep_arrays.json", R"({"objects": )" + Nested("[", "]", 100000) + "}");
  home.Write("deep_children.json",
             R"({"objects": [)" + Nested(R"({"name": "n", "children": [)", "]}", 100000) + "]}");
  // 50 << 20 is 52428800 digits, far over the limit of 4194304 bytes, so the expected message
  // concerns the whole file and not the name inside it.
  home.Write("huge.json", R"({"objects": [{"name": [)" + std::string(50 << 20, '1') + "]}]}");
  home.Write("empty_rope.json", R"({"objects": [{"name": "Ropes", "components": [{"type": "RopeManager", "ropes": [{}]}]}]})");
  // The comma before the closing brace is the error; the brace is the 16th character of its line.
  home.Write("broken.json", "{\"objects\": [\n  {\"name\": \"a\",}\n]}");

  const std::string sim = "sim --data '" + data + "' ";
  // The codes fall into three groups: 1 for input that cannot be loaded, 2 for an argument out of
  // range, and 0 for a fault in the texts, after which the run plays on.
  struct Row {
    std::string args;
    std::string message;  // in the one stderr line, or for a run that plays on, in its output
    int code;
    int lines = 1;  // on stderr: one per failed load
  } rows[] = {
      {sim + "--scene far.json", "far.json: object \"Far\" (/objects/0/position): expected a number within +-1e+06, got 1e+308", 1},
      {sim + "--level level1 --input far_script.json", "far_script.json: /0/press/0: expected a number within", 1},
      {sim + "--level level1 --input nan_script.json", "nan_script.json: line 1, column 8: not valid JSON", 1},
      {sim + "--scene deep_arrays.json", "deep_arrays.json: line 1, column 76: nested deeper than 64 levels", 1},
      {sim + "--scene deep_children.json", "deep_children.json: line 1, column ", 1},
      {sim + "--scene huge.json", "huge.json: /: larger than 4194304 bytes", 1},
      {sim + "--scene empty_rope.json",
       "empty_rope.json: object \"Ropes\" (/objects/0/components/0/ropes/0): missing the required field \"pointA\"", 1},
      {"sim --data '" + brokenTable + "' --level level1 --lang en --seconds 1",
       "Language/English.txt: line 2: expected key|text", 0},
      {"sim --data '" + missingTable + "' --level level1 --lang en --seconds 1",
       "Language/English.txt: file not found; the texts show their keys", 0},
      {sim + "--level ../../../../tmp/x.json", "../../../../tmp/x.json: /: refused: the path leads outside the data folder", 1},
      {sim + "--level /etc/passwd", "/etc/passwd: /: refused: an absolute path is outside the data folder", 1},
      {sim + "--level level99", "level99: /: no level of that name in the catalogue", 1},
      {"play --headless --data '" + data + "' --level level99", "level99: /: no level of that name in the catalogue", 1},
      {sim + "--scene broken.json", "broken.json: line 2, column 16: not valid JSON", 1},
      {"screenshot --data '" + data + "' --scene broken.json --out shot.png", "broken.json: line 2, column 16: not valid JSON",
       1},
      {"check-levels --data '" + brokenLevel + "' --level level1", "scenes/level1.json: line 2, column 16: not valid JSON", 1,
       2},
      {sim + "--level level1 --seconds 4e7", "--seconds: expected 0 to 3600 seconds, got 4e7", 2},
      {sim + "--level level1 --seconds nan", "--seconds: expected 0 to 3600 seconds, got nan", 2},
  };
  // EXPECT is used throughout, so one failing row does not hide the others, and each message
  // carries the row's arguments to tell them apart.
  for (const Row& row : rows) {
    const Outcome run = Ropewalk(home, row.args);
    EXPECT_EQ(run.code, row.code) << row.args << "\n" << run.err;
    if (row.code != 0) {
      // Counting line ends catches a second report of the same fault, as well as a stack of
      // follow-up errors.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), row.lines) << row.args << "\n" << run.err;
      EXPECT_NE(run.err.find(row.message), std::string::npos) << row.args << "\n" << run.err;
      // This matters most for the huge file, whose contents must not be echoed in the message.
      EXPECT_LT(run.err.size(), 400u) << row.args << ": a short excerpt at most";
    } else {
      // A run that plays on may print other lines too, so the message is looked for in both
      // streams and the lines are not counted.
      EXPECT_NE((run.out + run.err).find(row.message), std::string::npos) << row.args << "\n" << run.err;
    }
    // Compared after every row, so a change to the store is first reported beside the run that
    // made it.
    EXPECT_EQ(Saved(home), before) << row.args << ": the player's save folder is untouched";
  }
}

// A machine without a display: SDL's own choice of video driver (none named) is what it offers.
TEST(NoDisplay, PlayRunsTheHeadlessDemoOnATemporarySaveFolder) {
  // The second argument tells whether the player named the driver; offscreen and dummy open no
  // visible window, so they count as a screen only when named.
  EXPECT_FALSE(Window::ShowsOnScreen("offscreen", false));
  EXPECT_FALSE(Window::ShowsOnScreen("dummy", false));
  EXPECT_TRUE(Window::ShowsOnScreen("offscreen", true)) << "a driver named by the player is what they asked for";
  EXPECT_TRUE(Window::ShowsOnScreen("x11", false));

  test::TempDir home;
  // Here env receives -u SDL_VIDEODRIVER, so a driver set in the environment running the tests
  // does not pass for the player's choice.
  const Outcome run = Ropewalk(home, std::string("play --data '") + RW_DATA_DIR + "'", "-u SDL_VIDEODRIVER");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("playing the levels headless instead"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("level1: win"), std::string::npos) << run.out;
  // The temporary home starts without this folder, so its presence would mean that the run had
  // created it.
  EXPECT_FALSE(fs::exists(home / "xdg" / "ropewalk")) << "the player's save folder is never touched";
}

}  // namespace
}  // namespace rw
