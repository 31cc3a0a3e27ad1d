/*
 * Scans the include lines of the source tree and fails on those that break the dependency rules
 * between folders. Violations walks the files and picks out the includes, Describe splits the
 * paths, and Judge decides from the two rank tables and the library list, giving a reason or an
 * empty string. One test runs this over the real tree; the other plants single files in a
 * temporary directory to show that breaks are reported and allowed includes pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Engine folders from the bottom up. A folder includes only folders of a lower rank, so the
// include graph cannot loop and each layer builds on the ones under it alone.
const std::map<std::string, int> kEngineRanks = {
    {"base", 0},  {"core", 1},    {"input", 2}, {"assets", 2}, {"prefs", 2},  {"tween", 3},    {"physics", 3},
    {"render", 3}, {"audio", 3}, {"scene", 3}, {"ui", 4},     {"anim", 5},   {"platform", 6},
};
// tests has no rank here, so Judge skips the rank check for files under it and they may include
// engine, game or app.
const std::map<std::string, int> kTopRanks = {{"engine", 0}, {"game", 1}, {"app", 2}};

// Third-party headers and the engine folders that may include them (never from a public header).
struct Library {
  std::regex header;
  std::set<std::string> owners;
};
const std::vector<Library>& Libraries() {
  static const std::vector<Library> libraries = {
      {std::regex("box2d/.*"), {"physics"}},
      {std::regex("SDL.*"), {"render", "audio", "ui", "platform"}},
      {std::regex("sqlite3\\.h"), {"prefs"}},
  };
  return libraries;
}

struct SourceFile {
  std::vector<std::string> parts;  // path from the root, folder by folder
  std::string path;
  bool internal() const { return std::find(parts.begin(), parts.end(), "internal") != parts.end(); }
  bool header() const { return path.ends_with(".h"); }
  // Needs at least three parts, so engine/core/world.h gives core, while a file directly in
  // engine/ or outside it gives an empty string.
  std::string engineModule() const { return parts.size() > 2 && parts[0] == "engine" ? parts[1] : ""; }
};

SourceFile Describe(const fs::path& relative) {
  SourceFile file{{}, relative.generic_string()};
  for (const auto& part : relative) file.parts.push_back(part.string());
  return file;
}

std::string FirstFolder(const std::string& include) { return include.substr(0, include.find('/')); }

// What is wrong with `file` including `target`, or empty.
std::string Judge(const SourceFile& file, const std::string& target, bool angled) {
  if (angled) {
    for (const Library& library : Libraries()) {
      // regex_match needs the whole path to fit: SDL.h matches SDL.*, but other/SDL.h would not.
      if (!std::regex_match(target, library.header)) continue;
      // Files outside engine/ have an empty module, which no owner set holds, so game, app and
      // tests are refused these headers too.
      if (!library.owners.contains(file.engineModule()))
        return "<" + target + "> belongs inside engine/{" + *library.owners.begin() + ", ...} only";
      if (file.header() && !file.internal()) return "<" + target + "> in a public header; move it to internal/";
    }
    return {};
  }
  const SourceFile to = Describe(target);
  const std::string from = file.parts[0];
  const std::string into = FirstFolder(target);
  // Paths such as support/temp_dir.h start with no ranked folder and are left alone.
  if (!kTopRanks.contains(into)) return {};
  if (kTopRanks.contains(from) && kTopRanks.at(into) > kTopRanks.at(from)) return from + " may not include " + into;
  if (into != "engine") return {};
  const std::string module = to.engineModule();
  if (!kEngineRanks.contains(module)) return "engine/" + module + " is not in the layer table";
  // Applies to game, app and tests as well, since their module is empty and so differs from the
  // target's.
  if (to.internal() && file.engineModule() != module) return "engine/" + module + "/internal is private to its folder";
  if (from != "engine") return {};
  const std::string own = file.engineModule();
  if (!kEngineRanks.contains(own)) return "engine/" + own + " is not in the layer table";
  // Equal ranks are refused too: physics and render are both 3, so neither may include the other.
  // Only includes within one folder are exempt.
  if (own != module && kEngineRanks.at(module) >= kEngineRanks.at(own))
    return own + " may not include " + module + " (not a lower layer)";
  return {};
}

// Every include of engine/, game/, app/ and tests/ under `root` that breaks the layers, as
// "file:line: reason". bench/ is left out: it measures our wrappers against the raw libraries.
std::vector<std::string> Violations(const fs::path& root) {
  // Group 1 is the opening bracket or quote, group 2 the path. The ^ anchor keeps the include
  // strings in the table of planted cases from counting, as those lines start with a brace.
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<std::string> out;
  for (const char* top : {"engine", "game", "app", "tests"}) {
    // A planted tree has just one of these folders, and the iterator would throw on a missing one.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // Relative to root, so that parts[0] is the top folder Judge looks up.
      const SourceFile file = Describe(fs::relative(entry.path(), root));
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        if (std::string why = Judge(file, m[2], m[1] == "<"); !why.empty())
          out.push_back(file.path + ":" + std::to_string(number) + ": " + why);
      }
    }
  }
  return out;
}

TEST(Layers, TheSourceTreeKeepsItsLayers) {
  const std::vector<std::string> found = Violations(RW_SOURCE_DIR);
  for (const std::string& v : found) ADD_FAILURE() << v;
  EXPECT_TRUE(found.empty());
}

struct PlantedCase {
  const char* file;
  const char* line;
  const char* reason;  // empty: the include is allowed
};

TEST(Layers, EachKindOfBreakIsCaught) {
  const PlantedCase cases[] = {
      {"engine/core/a.cpp", "#include \"engine/ui/canvas.h\"", "core may not include ui"},
      {"engine/physics/a.cpp", "#include \"engine/render/sprite.h\"", "physics may not include render"},
      {"engine/render/a.cpp", "#include \"game/core/game_manager.h\"", "engine may not include game"},
      {"game/core/a.cpp", "#include \"app/sim.h\"", "game may not include app"},
      {"game/core/a.cpp", "#include <box2d/box2d.h>", "<box2d/box2d.h> belongs inside engine/{physics"},
      {"engine/render/a.h", "#include <SDL.h>", "public header"},
      {"engine/ui/a.cpp", "#include \"engine/physics/internal/physics_body.h\"", "private to its folder"},
      {"engine/gadgets/a.cpp", "#include \"engine/core/world.h\"", "engine/gadgets is not in the layer table"},
      {"engine/ui/a.cpp", "#include \"engine/render/sprite.h\"", ""},
      {"engine/render/internal/a.h", "#include <SDL.h>", ""},
      {"tests/engine/a.cpp", "#include \"app/sim.h\"", ""},
  };
  for (const PlantedCase& c : cases) {
    TempDir root;
    root.Write(c.file, std::string(c.line) + "\n");
    const std::vector<std::string> found = Violations(root.path());
    if (*c.reason == 0) {
      EXPECT_TRUE(found.empty()) << c.file << ": " << (found.empty() ? "" : found[0]);
    } else {
      // ASSERT rather than EXPECT, because found[0] below needs an entry.
      ASSERT_EQ(found.size(), 1u) << c.file << " " << c.line;
      // rfind at position 0 is a starts-with test; the planted include is the file's first line,
      // hence the 1.
      EXPECT_EQ(found[0].rfind(std::string(c.file) + ":1: ", 0), 0u) << found[0];
      EXPECT_NE(found[0].find(c.reason), std::string::npos) << found[0];
    }
  }
}

}  // namespace
}  // namespace rw::test
