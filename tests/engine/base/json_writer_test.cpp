/*
 * Compares the text of JsonWriter with the nlohmann library's dump, character for character. Whole
 * documents go through Value, numbers through Number, and one document is streamed call by call.
 * The writer appends to a string owned by the caller, so each check starts from an empty one.
 * Invalid text must raise the library's own exception type.
 */
#include "engine/base/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rw {
namespace {

std::string Written(const nlohmann::json& value) {
  std::string text;
  JsonWriter(text).Value(value);
  return text;
}

// Whatever the document, the writer's text is the library's own dump of it.
TEST(JsonWriter, WritesWhatTheLibraryDumps) {
  // Some expectations are easy to miss: NaN and infinity are dumped as null, the delete character
  // and the slash are left unescaped, and 0.1f is widened to a double, so it prints as
  // 0.10000000149011612 where 0.1 stays 0.1.
  const struct {
    const char* what;
    nlohmann::json value;
  } cases[] = {
      {"empty containers", nlohmann::json::parse(R"({"a": [], "b": {}, "c": [[], {}], "d": null})")},
      {"nesting", nlohmann::json::parse(R"([1, [2, [3, {"x": [4, {"y": {}}]}]], "z"])")},
      {"keys in their order", nlohmann::json::parse(R"({"b": 1, "B": 2, "a#2": 3, "a": 4, "_": 5})")},
      {"escapes", nlohmann::json("quote \" backslash \\ slash / \b\f\n\r\t bell \x07 unit \x1f del \x7f")},
      {"beyond ASCII", nlohmann::json::parse(R"({"h\u00e9": "caf\u00e9 \u4e2d\u6587 \ud83d\ude00 \"q\""})")},
      {"floats", nlohmann::json::array({0.1f, 0.1, -0.0, 3.0, 1e-7, 1e21, 123456789.0f, 1e300, -2.5f})},
      {"whole numbers", nlohmann::json::array({0, -1, INT64_MIN, UINT64_MAX, 42u})},
      {"not finite", nlohmann::json::array({std::nan(""), INFINITY})},
      {"booleans", nlohmann::json::array({true, false})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An indent of one space is what the writer uses when none is given; the second round passes 3
    // explicitly.
    EXPECT_EQ(Written(c.value), c.value.dump(1));
    std::string wider;
    JsonWriter(wider, 3).Value(c.value);
    EXPECT_EQ(wider, c.value.dump(3));
  }
}

// Whole numbers take a shorter way to their text: it must be the library's for every one of them.
TEST(JsonWriter, WholeDoublesComeOutAsTheLibraryWritesThem) {
  std::vector<double> values;
  for (int i = -100000; i <= 100000; ++i) values.push_back(i);
  // Steps of 0.03 percent spread roughly 71,000 samples evenly over the magnitudes up to two
  // billion.
  for (double v = 1; v < 2e9; v *= 1.0003) values.push_back(std::round(v));
  // Around powers of ten the digit count changes: 1000 adds 999, 1000, 1001 and -1000.
  for (double v = 1; v < 2e9; v *= 10) values.insert(values.end(), {v - 1, v, v + 1, -v});
  values.insert(values.end(), {-0.0, 16777216, 16777217, 999999999, 1e9, 1e9 + 1, 0.5, -2.5, 1e-300});
  for (const double v : values) {
    std::string text;
    JsonWriter(text).Number(v);
    // Fatal, so one faulty rule does not report hundreds of thousands of values.
    ASSERT_EQ(text, nlohmann::json(v).dump()) << v;
  }
}

TEST(JsonWriter, StreamedCallsWriteTheSameAsAValue) {
  std::string text;
  JsonWriter out(text);
  out.BeginObject();
  out.Key("list");
  out.BeginArray();
  out.Integer(-3);
  out.Unsigned(7);
  out.Number(0.5);
  out.BeginObject();
  out.EndObject();
  out.String("x\ny");
  out.EndArray();
  // The writer puts keys out in the order of the calls, while the library sorts them. "nested"
  // must therefore come before "none" here, although the expected literal below lists them the
  // other way round.
  out.Key("nested");
  out.BeginObject();
  out.Key("ok");
  out.Bool(true);
  out.EndObject();
  out.Key("none");
  out.Null();
  out.EndObject();
  EXPECT_EQ(text, nlohmann::json::parse(R"({"list": [-3, 7, 0.5, {}, "x\ny"], "none": null, "nested": {"ok": true}})").dump(1));
}

TEST(JsonWriter, BrokenUtf8FailsAsTheLibraryDoes) {
  std::string text;
  EXPECT_THROW(JsonWriter(text).String("bad \xff byte"), nlohmann::json::type_error);
}

}  // namespace
}  // namespace rw
