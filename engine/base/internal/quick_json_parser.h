#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rw {

// Parses a well-formed document (comments allowed) into the very values nlohmann's parser
// makes, without its lexer's per-character bookkeeping. It takes only what it is sure of: a
// syntax error, a \u escape, a byte order mark, a number out of range, or a document past the
// depth or item limits is declined, and the library's parser (with its messages) reads it.
class QuickJsonParser {
 public:
  QuickJsonParser(int maxDepth, size_t maxElements) : maxDepth_(maxDepth), maxElements_(maxElements) {}

  // False when declined; `out` is then unspecified.
  bool Parse(std::string_view text, nlohmann::json& out);

 private:
  // Most calls find a token at once; the rest (spaces, comments) go the long way.
  bool SkipSpace() {
    if (p_ < end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return true;
    return SkipSpaceAndComments();
  }
  bool SkipSpaceAndComments();
  bool Value(nlohmann::json& out, int depth);
  bool Object(nlohmann::json& out, int depth);
  bool Array(nlohmann::json& out, int depth);
  bool String(std::string& out);
  bool Number(nlohmann::json& out);
  bool Literal(std::string_view word);
  bool Utf8Sequence();

  int maxDepth_;
  size_t maxElements_;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
};

}  // namespace rw
