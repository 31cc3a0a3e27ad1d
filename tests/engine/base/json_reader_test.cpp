/*
 * Holds ParseJson against the nlohmann library as its reference. Data files and hand-picked corner
 * cases must give the same values with the same types from both, and malformed texts must be
 * refused by both. The depth and element limits are the reader's own, so they are tested by
 * themselves, just at and just past each edge.
 */
#include "engine/base/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/asset_error.h"

namespace rw {
namespace {

// The arguments are no callback, exceptions on and comments ignored. Comments have to be allowed
// because the reader accepts them too.
nlohmann::json LibraryParse(std::string_view text) { return nlohmann::json::parse(text, nullptr, true, true); }

// Equal values of equal types all the way down (the library's == takes 1 and 1.0 as one).
void ExpectSame(const nlohmann::json& a, const nlohmann::json& b, const std::string& where = "") {
  // A failed ASSERT returns from this call only; the callers further up the recursion carry on
  // with their remaining members.
  ASSERT_EQ(a.type(), b.type()) << "at " << where;
  if (a.is_object()) {
    ASSERT_EQ(a.size(), b.size()) << "at " << where;
    // Walking both objects in step works because the library keeps keys sorted, and the size check
    // above keeps jt from running past its end.
    for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
      ASSERT_EQ(it.key(), jt.key()) << "at " << where;
      ExpectSame(*it, *jt, where + "/" + it.key());
    }
  } else if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << "at " << where;
    for (size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + "/" + std::to_string(i));
  } else {
    ASSERT_EQ(a, b) << "at " << where;
  }
}

TEST(JsonReader, EveryDataFileReadsAsTheLibraryReadsIt) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RW_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    ExpectSame(ParseJson(text.str(), "x"), LibraryParse(text.str()));
    ++files;
  }
  // Guards against a directory with few or no JSON files, where the loop would pass without having
  // compared much.
  EXPECT_GT(files, 100);
}

TEST(JsonReader, WellFormedCornersReadAsTheLibraryReadsThem) {
  // Several cases sit on a boundary. 18446744073709551615 still fits an unsigned 64-bit integer
  // and the next number becomes a float; the same happens below -9223372036854775808. 1e-400
  // underflows to zero and is accepted, and of the repeated key "k" the last value wins.
  const char* cases[] = {
      R"({"b": 1, "a": [true, false, null], "c": {}})",
      R"({"k": 1, "k": [2], "k": "last"})",
      "// a comment\n{ /* inside */ \"a\" : 1 // after\n, \"b\":2}/**/",
      "[0, -0, 1, -1, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[0.5, -0.0, 1e3, 1E-3, 2.5e+2, 1e-400, 123456789012345678901234567890]",
      R"(["", "a\"b\\c\/d\b\f\n\r\t", "caf\u00e9", "h\u00e9", "\u4e2d", "\ud83d\ude00"])",
      "\"caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80 \xed\x9f\xbf \xef\xbf\xbf \xf4\x8f\xbf\xbf\"",
      " \t\r\n 42 \n",
      "\xef\xbb\xbf{\"bom\": 1}",
      "[[[[[[[[[[]]]]]]]]]]",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    ExpectSame(ParseJson(text, "x"), LibraryParse(text));
  }
}

TEST(JsonReader, WhatTheLibraryRefusesIsRefused) {
  // The byte sequences are invalid UTF-8 of different kinds: an overlong form, an encoded
  // surrogate, a code point above U+10FFFF, a cut-off sequence and a lone continuation byte. 1e400
  // is refused for overflowing a double.
  const char* cases[] = {
      "",         " ",           "[1,]",           "{\"a\": 1,}",      "01",          "1.",
      ".5",       "-",           "1e",             "+1",               "[1 2]",       "{\"a\" 1}",
      "{1: 2}",   "tru",         "nul",            "[true1]",          "\"\\x\"",     "\"tab\there\"",
      "\"open",   "[1] 2",       "{\"a\": 1}}",    "/* open",          "/ 1",         "1 /",
      "1e400",    "-1e400",      "\"\xc0\xaf\"",   "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xe4\xb8\"",
      "\"\x80\"", "\"\\ud83d\"", "[\"a\" \"b\"]",  "{\"a\":}",         "[,1]",        "NaN",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Asking the library first proves that the case itself belongs in this list.
    EXPECT_THROW(LibraryParse(text), nlohmann::json::exception);
    EXPECT_THROW(ParseJson(text, "x"), AssetError);
  }
}

TEST(JsonReader, LimitsHoldAtTheirEdges) {
  // nested(2) gives "[[]]" and items(3) gives "[0,0,0]", so the argument is exactly the depth or
  // the element count being tested.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const auto items = [](size_t n) {
    std::string text = "[0";
    for (size_t i = 1; i < n; ++i) text += ",0";
    return text + "]";
  };
  EXPECT_NO_THROW(ParseJson(nested(JsonLimits::kMaxDepth), "x"));
  EXPECT_THROW(ParseJson(nested(JsonLimits::kMaxDepth + 1), "x"), AssetError);
  EXPECT_NO_THROW(ParseJson(items(JsonLimits::kMaxElements), "x"));
  EXPECT_THROW(ParseJson(items(JsonLimits::kMaxElements + 1), "x"), AssetError);
}

}  // namespace
}  // namespace rw
