#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace rw {
namespace {

// What the dynamic loader says it opened while the executable ran `args`.
std::string LoadedLibraries(const std::string& args) {
  const std::string command = fmt::format("LD_DEBUG=files '{}' {} 2>&1 >/dev/null", RW_ROPEWALK, args);
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
  return out;
}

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
    const std::string loaded = LoadedLibraries(c.args);
    EXPECT_NE(loaded.find("file=libsqlite3"), std::string::npos) << "the loader said nothing: " << c.args;
    for (const char* library : {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0"})
      EXPECT_EQ(loaded.find(library) != std::string::npos, c.drawn) << library << " in " << c.args;
    EXPECT_EQ(loaded.find("libSDL2_mixer-2.0.so.0"), std::string::npos) << "nobody listens to " << c.args;
  }
}

}  // namespace
}  // namespace rw
