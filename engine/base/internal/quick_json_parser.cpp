/*
 * Recursive descent over two pointers, p_ and end_: Value picks a reader from one character, and
 * on success that reader leaves p_ just past what it took. Object and Array call Value again with
 * a depth one higher, which bounds the recursion. A false from a reader goes straight up to Parse,
 * with nothing rolled back.
 */
#include "engine/base/internal/quick_json_parser.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Looked up by unsigned byte, since a plain char can be negative from 0x80 up.
constexpr std::array<bool, 256> kSpace = [] {
  std::array<bool, 256> space{};
  for (const char c : {' ', '\t', '\n', '\r'}) space[static_cast<unsigned char>(c)] = true;
  return space;
}();

}  // namespace

bool QuickJsonParser::Parse(std::string_view text, nlohmann::json& out) {
  p_ = text.data();
  end_ = p_ + text.size();
  // The last test declines text left over after the value, such as a second document. Empty text
  // fails in Value.
  return SkipSpace() && Value(out, 0) && SkipSpace() && p_ == end_;
}

// True at the end of the text too, so callers compare p_ with end_ before they read. False means a
// stray slash or an unclosed block comment.
bool QuickJsonParser::SkipSpaceAndComments() {
  for (;;) {
    while (p_ < end_ && kSpace[static_cast<unsigned char>(*p_)]) ++p_;
    if (p_ == end_ || *p_ != '/') return true;
    if (end_ - p_ < 2) return false;
    if (p_[1] == '/') {
      p_ += 2;
      while (p_ < end_ && *p_ != '\n' && *p_ != '\r') ++p_;
    } else if (p_[1] == '*') {
      const std::string_view rest(p_ + 2, static_cast<size_t>(end_ - p_ - 2));
      const size_t close = rest.find("*/");
      if (close == std::string_view::npos) return false;
      p_ += 2 + close + 2;
    } else {
      return false;
    }
  }
}

bool QuickJsonParser::Value(nlohmann::json& out, int depth) {
  if (p_ == end_) return false;
  switch (*p_) {
    case '{': return Object(out, depth);
    case '[': return Array(out, depth);
    case '"': {
      // Makes the value an empty string first, so that String fills it in place.
      out = nlohmann::json::value_t::string;
      return String(out.get_ref<std::string&>());
    }
    case 't':
      out = true;
      return Literal("true");
    case 'f':
      out = false;
      return Literal("false");
    case 'n':
      out = nullptr;
      return Literal("null");
    default: return Number(out);
  }
}

bool QuickJsonParser::Object(nlohmann::json& out, int depth) {
  // The outermost container has depth 0: with a limit of 64, the 65th level is declined.
  if (depth >= maxDepth_) return false;
  ++p_;
  out = nlohmann::json::value_t::object;
  auto& members = out.get_ref<nlohmann::json::object_t&>();
  if (!SkipSpace()) return false;
  if (p_ < end_ && *p_ == '}') {
    ++p_;
    return true;
  }
  for (size_t commas = 0;; ++commas) {
    // `commas` equals the members already read, repeated keys included. Asking for a quote here
    // also declines a comma before the closing brace.
    if (commas >= maxElements_ || p_ == end_ || *p_ != '"') return false;
    std::string key;
    if (!String(key) || !SkipSpace() || p_ == end_ || *p_++ != ':' || !SkipSpace()) return false;
    // A key given twice keeps its last value, as the library's parser does.
    if (!Value(members[std::move(key)], depth + 1) || !SkipSpace() || p_ == end_) return false;
    const char c = *p_++;
    if (c == '}') return true;
    if (c != ',' || !SkipSpace()) return false;
  }
}

bool QuickJsonParser::Array(nlohmann::json& out, int depth) {
  if (depth >= maxDepth_) return false;
  ++p_;
  out = nlohmann::json::value_t::array;
  auto& items = out.get_ref<nlohmann::json::array_t&>();
  if (!SkipSpace()) return false;
  if (p_ < end_ && *p_ == ']') {
    ++p_;
    return true;
  }
  for (size_t commas = 0;; ++commas) {
    // The new item's reference stays valid during the call, because nested values grow their own
    // arrays and not this one. After a trailing comma, Value meets the bracket and fails in
    // Number.
    if (commas >= maxElements_ || !Value(items.emplace_back(), depth + 1) || !SkipSpace() || p_ == end_) return false;
    const char c = *p_++;
    if (c == ']') return true;
    if (c != ',' || !SkipSpace()) return false;
  }
}

// Expects p_ on the opening quote. Plain characters are copied in runs: for a\nb the run "a" is
// appended, then the line break, and a new run starts at "b".
bool QuickJsonParser::String(std::string& out) {
  ++p_;
  const char* plain = p_;  // the run of characters not yet copied
  while (p_ < end_) {
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      out.append(plain, p_);
      ++p_;
      return true;
    }
    if (c < 0x20) return false;
    if (c >= 0x80) {
      // Moves p_ past the whole sequence, whose bytes stay part of the current run.
      if (!Utf8Sequence()) return false;
      continue;
    }
    if (c != '\\') {
      ++p_;
      continue;
    }
    out.append(plain, p_);
    if (end_ - p_ < 2) return false;
    switch (p_[1]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;  // \u and anything else: the library's
    }
    p_ += 2;
    plain = p_;
  }
  return false;
}

// One well-formed UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, up to U+10FFFF).
bool QuickJsonParser::Utf8Sequence() {
  // Past the end this gives 0, which is in none of the ranges below, so a cut-off sequence fails
  // without a read beyond the text.
  const auto at = [&](ptrdiff_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0; };
  const unsigned char lead = at(0);
  const auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (in(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in(lead, 0xE0, 0xEF)) {
    length = 3;
    // The lead narrows only the second byte. ED A0 80 would be the surrogate U+D800, so after ED
    // the second byte may go no higher than 9F.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (in(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  if (!in(at(1), low, high)) return false;
  for (int i = 2; i < length; ++i)
    if (!in(at(i), 0x80, 0xBF)) return false;
  p_ += length;
  return true;
}

bool QuickJsonParser::Literal(std::string_view word) {
  // The length is compared first so that memcmp stays inside the text. A word such as "truex"
  // passes here and fails at the caller's check of what follows.
  if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
  p_ += word.size();
  return true;
}

// The library's grammar for numbers, and its conversions: strtoll or strtoull for a whole
// number that fits, else strtod (with the locale's decimal point, as it does).
bool QuickJsonParser::Number(nlohmann::json& out) {
  const char* start = p_;
  if (p_ < end_ && *p_ == '-') ++p_;
  if (p_ == end_ || !IsDigit(*p_)) return false;
  // A leading zero stands alone: in 01 the number ends after 0, and the caller then declines the
  // 1.
  if (*p_ == '0') ++p_;
  else
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  bool whole = true;
  if (p_ < end_ && *p_ == '.') {
    whole = false;
    ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
    whole = false;
    ++p_;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  char buffer[64];
  const auto length = static_cast<size_t>(p_ - start);
  // The strto functions need a terminated string, which the view does not promise, hence the copy.
  // A number of 64 characters or more is declined.
  if (length >= sizeof buffer) return false;
  std::memcpy(buffer, start, length);
  buffer[length] = '\0';
  char* stop = nullptr;
  if (whole) {
    errno = 0;
    // The sign picks the stored type: -5 becomes a signed integer, 5 an unsigned one. A whole
    // number that overflows, such as 18446744073709551616, falls through to strtod and becomes a
    // double.
    if (*start == '-') {
      const long long v = std::strtoll(buffer, &stop, 10);
      if (errno == 0 && stop == buffer + length) {
        out = static_cast<nlohmann::json::number_integer_t>(v);
        return true;
      }
    } else {
      const unsigned long long v = std::strtoull(buffer, &stop, 10);
      if (errno == 0 && stop == buffer + length) {
        out = static_cast<nlohmann::json::number_unsigned_t>(v);
        return true;
      }
    }
  }
  if (char* point = std::strchr(buffer, '.')) {
    const char* decimal = std::localeconv()->decimal_point;
    *point = decimal ? *decimal : '.';
  }
  const double v = std::strtod(buffer, &stop);
  // 1e999 converts to infinity and is declined here.
  if (stop != buffer + length || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace rw
