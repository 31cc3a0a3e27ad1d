#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace rw {
namespace {

struct Finished {
  int status;
  std::string stderrText;
};

// Runs the executable with `args` under the environment assignments `env`, keeping its stderr.
Finished RunRopewalk(const std::string& env, const std::string& args) {
  const std::string command = fmt::format("{} '{}' {} 2>&1 >/dev/null", env, RW_ROPEWALK, args);
  FILE* pipe = popen(command.c_str(), "r");
  Finished run{-1, ""};
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.stderrText.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Tail(const std::string& text) { return text.substr(text.size() > 2000 ? text.size() - 2000 : 0); }

// Mapping SDL and the libraries it brings was most of starting a process: a sim, which draws and
// plays nothing, maps none of them; a screenshot maps what it draws and writes with, and no mixer.
TEST(SimProcess, MapsSdlOnlyWhenItDrawsSomething) {
  test::TempDir save;
  const std::string level = fmt::format("--data {0} --level level1 --input {0}/solutions/level1.json", RW_DATA_DIR);
  struct Case {
    std::string args;
    bool drawn;
  } cases[] = {
      {fmt::format("sim {} --seconds 3 --save {}", level, save.path().string()), false},
      {fmt::format("screenshot {} --at 1 --out {}", level, (save / "frame.png").string()), true},
  };
  for (const Case& c : cases) {
    const Finished run = RunRopewalk("LD_DEBUG=files", c.args);
    const std::string& loaded = run.stderrText;
    ASSERT_EQ(run.status, 0) << c.args << "\n" << Tail(loaded);
    EXPECT_NE(loaded.find("file=libsqlite3"), std::string::npos) << "the loader said nothing: " << c.args;
    for (const char* library : {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0"})
      EXPECT_EQ(loaded.find(library) != std::string::npos, c.drawn) << library << " in " << c.args;
    EXPECT_EQ(loaded.find("libSDL2_mixer-2.0.so.0"), std::string::npos) << "nobody listens to " << c.args;
  }
}

// A library that cannot be loaded (here a file of its name that is no library, found first on the
// loader's path): the game goes on without sound or text, saying so once; without pictures or SDL
// itself a drawing command stops with an error naming the library.
TEST(SimProcess, NamesALibraryThatCannotBeLoaded) {
  test::TempDir folder;
  const std::string level = fmt::format("--data {} --level level1", RW_DATA_DIR);
  const std::string out = (folder / "frame.png").string();
  struct Case {
    const char* library;
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"libSDL2_mixer-2.0.so.0", fmt::format("play --headless --seconds 1 {} --save {}", level, (folder / "save").string()), 0,
       "error: Audio: libSDL2_mixer-2.0.so.0: cannot load the library ("},
      {"libSDL2_ttf-2.0.so.0", fmt::format("screenshot --data {0} --scene {0}/scenes/WidgetDemo.json --at 0.5 --out {1}", RW_DATA_DIR, out), 0,
       "error: Text: libSDL2_ttf-2.0.so.0: cannot load the library ("},
      {"libSDL2_image-2.0.so.0", fmt::format("screenshot {} --at 0.5 --out {}", level, out), 1,
       "screenshot: libSDL2_image-2.0.so.0: cannot load the library ("},
      {"libSDL2_image-2.0.so.0", fmt::format("screenshot --data {0} --scene {0}/scenes/WidgetDemo.json --at 0.5 --out {1}", RW_DATA_DIR, out), 1,
       "screenshot: libSDL2_image-2.0.so.0: cannot load the library ("},
      {"libSDL2-2.0.so.0", fmt::format("screenshot {} --at 0.5 --out {}", level, out), 1,
       "screenshot: libSDL2-2.0.so.0: cannot load the library ("},
  };
  for (const Case& c : cases) {
    test::TempDir libraries;
    libraries.Write(c.library, "no library");
    const Finished run = RunRopewalk(fmt::format("LD_LIBRARY_PATH='{}'", libraries.path().string()), c.args);
    EXPECT_EQ(run.status, c.status) << c.library << "\n" << Tail(run.stderrText);
    EXPECT_EQ(run.stderrText.rfind(c.message, 0), 0u) << c.library << "\n" << Tail(run.stderrText);
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << c.library << "\n" << run.stderrText;
  }
}

}  // namespace
}  // namespace rw
