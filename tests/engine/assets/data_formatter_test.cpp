/*
 * Checks the text the data formatter produces for JSON assets. The fixture builds a world over the
 * project's data directory and a formatter on that world's assets, so component types,
 * enumerations and layer names come from the real engine setup. One test compares fixed inputs
 * with exact outputs, one checks the error for malformed text, and one runs the formatter over the
 * data files on disk. Stability runs through them: formatting a result again must leave it
 * unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_formatter.h"
#include "engine/core/world.h"

namespace rw {
namespace {

class DataFormatterTest : public testing::Test {
 protected:
  DataFormatterTest() : world({RW_DATA_DIR}), formatter(Assets::Of(world)) {}
  std::string Format(const std::string& text) { return formatter.Format(text, "case.json"); }
  World world;
  DataFormatter formatter;
};

TEST_F(DataFormatterTest, WritesWhatAnAuthorWouldType) {
  struct Case {
    const char* name;
    std::string in, out;
  };
  const std::string longList = "[\"" + std::string(60, 'a') + "\", \"" + std::string(60, 'b') + "\"]";
  // Numbers show the finest distinction: 4.199999999999999 becomes 4.2, the short text of the same
  // float, while 0.123456789 and 1700000000.5 keep digits that a float could not hold. Fields are
  // read by component type, so bodyType 2 turns into "Static" but sortingOrder 2 stays 2.
  const Case cases[] = {
      {"float noise becomes the float the engine reads", R"({"size": [4.0, 4.199999999999999]})",
       "{\"size\": [4, 4.2]}\n"},
      {"thirds keep float precision", R"({"s": 1.3333333333333333})", "{\"s\": 1.3333334}\n"},
      {"typed digits stay", R"({"t": 0.123456789, "big": 1700000000.5})", "{\"t\": 0.123456789, \"big\": 1700000000.5}\n"},
      {"a line too long breaks one item a line", R"({"list": )" + longList + "}",
       "{\n  \"list\": [\n    \"" + std::string(60, 'a') + "\",\n    \"" + std::string(60, 'b') + "\"\n  ]\n}\n"},
      {"key order stays as authored", R"({"b": 1, "a": 2})", "{\"b\": 1, \"a\": 2}\n"},
      {"an enumeration by number gets its name",
       R"({"name": "P", "components": [{"type": "Rigidbody2D", "bodyType": 2, "constraints": 4}]})",
       "{\"name\": \"P\", \"components\": [{\"type\": \"Rigidbody2D\", \"bodyType\": \"Static\", \"constraints\": "
       "\"FreezeRotation\"}]}\n"},
      {"a plain number field stays a number", R"({"components": [{"type": "SpriteRenderer", "sortingOrder": 2}]})",
       "{\"components\": [{\"type\": \"SpriteRenderer\", \"sortingOrder\": 2}]}\n"},
      {"a layer by number gets its name, also in children", R"({"children": [{"name": "G", "layer": 0}]})",
       "{\"children\": [{\"name\": \"G\", \"layer\": \"" + world.project().layers.at(0) + "\"}]}\n"},
      {"a 2D position and scale drop their default z", R"({"objects": [{"position": [1, 2, 0], "scale": [3, 4, 1]}]})",
       "{\"objects\": [{\"position\": [1, 2], \"scale\": [3, 4]}]}\n"},
      {"a z that matters stays", R"({"objects": [{"position": [0, 0, -10]}]})",
       "{\"objects\": [{\"position\": [0, 0, -10]}]}\n"},
      {"Chinese text stays readable", R"({"text": "开始"})", "{\"text\": \"开始\"}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.in), c.out);
    // Feeding the expected text back in also proves that the names written for numbers, such as
    // "Static", are accepted as input.
    EXPECT_EQ(Format(c.out), c.out) << "formatting twice changes nothing";
  }
}

TEST_F(DataFormatterTest, BrokenJsonIsAnErrorNamingTheFile) {
  try {
    // The array is closed with a brace, so parsing has to fail before any formatting starts.
    Format("{\"a\": [1, 2}");
    FAIL() << "no error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("case.json"), std::string::npos) << e.what();
  }
}

// Every data file in the canonical style formats to itself.
TEST_F(DataFormatterTest, IsStableOnEveryDataFile) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RW_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string once = formatter.Format(text.str(), entry.path().string());
    // The second pass is compared with the first, not with the text on disk.
    EXPECT_EQ(formatter.Format(once, entry.path().string()), once) << entry.path();
  }
}

}  // namespace
}  // namespace rw
