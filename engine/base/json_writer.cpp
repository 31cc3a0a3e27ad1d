/*
 * Appends to the caller's string while counts_ keeps one member count for each open container.
 * Values pass through BeforeValue, which writes the comma and line break unless Key has already
 * done so. Key and the End calls use the top of counts_, so they need an open container.
 */
#include "engine/base/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

namespace rw {
namespace {

// Characters written as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(counts_.size() * indent_, ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (counts_.empty()) return;
  // The count is tested before it grows, so the first item gets no comma and later ones do.
  if (counts_.back()++ > 0) out_ += ',';
  NewLine();
}

void JsonWriter::Key(std::string_view key) {
  if (counts_.back()++ > 0) out_ += ',';
  NewLine();
  Escaped(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  counts_.push_back(0);
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
  const int count = counts_.back();
  // Popped before NewLine, so that the bracket lines up with the line that opened the container.
  // An empty one closes on the same line, as [] or {}.
  counts_.pop_back();
  if (count > 0) NewLine();
  out_ += bracket;
}

void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Number(double value) {
  BeforeValue();
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  // A whole number comes out as its digits and ".0" in the library's form too: most of a
  // scene's numbers are, and they need no search for the shortest digits.
  if (value == std::trunc(value) && std::abs(value) < kWholeLimit) {
    // Asks for the sign bit because -0.0 < 0 is false; negative zero comes out as -0.0.
    if (std::signbit(value)) out_ += '-';
    Digits(static_cast<uint64_t>(std::abs(value)));
    out_ += ".0";
    return;
  }
  // The library's own shortest form, so that the text is what its dump gives.
  std::array<char, 64> buffer;
  char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out_.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

void JsonWriter::Digits(uint64_t value) {
  // The largest uint64_t has 20 digits, so the conversion always fits.
  std::array<char, 24> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  out_.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

void JsonWriter::Integer(int64_t value) {
  BeforeValue();
  if (value < 0) out_ += '-';
  // Negated as unsigned, because the lowest int64_t has no positive counterpart in its own type;
  // its digits come out as 9223372036854775808.
  Digits(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
}

void JsonWriter::Unsigned(uint64_t value) {
  BeforeValue();
  Digits(value);
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  Escaped(value);
}

void JsonWriter::Escaped(std::string_view text) {
  // Remembered so that a byte beyond ASCII can take back everything this call has written.
  const size_t start = out_.size();
  out_ += '"';
  size_t plain = 0;  // where the characters not yet written begin
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (kPlain[byte]) continue;
    if (byte >= 0x80) {
      // Beyond ASCII the library checks the UTF-8 and escapes as it does: let it write the whole text.
      out_.resize(start);
      // dump adds its own quotes, and throws on invalid UTF-8.
      out_ += nlohmann::json(std::string(text)).dump();
      return;
    }
    // Writes the run before the character to escape: for a"b that is "a", and the next run starts
    // at "b".
    out_.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (byte) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 0xF];
      }
    }
  }
  out_.append(text.data() + plain, text.size() - plain);
  out_ += '"';
}

void JsonWriter::Value(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::object:
      BeginObject();
      // The library's default object type iterates in sorted key order, the order Key relies on to
      // match dump.
      for (auto it = value.begin(); it != value.end(); ++it) {
        Key(it.key());
        Value(*it);
      }
      EndObject();
      return;
    case Type::array:
      BeginArray();
      for (const auto& item : value) Value(item);
      EndArray();
      return;
    case Type::string: String(value.get_ref<const std::string&>()); return;
    case Type::boolean: Bool(value.get<bool>()); return;
    case Type::number_integer: Integer(value.get<int64_t>()); return;
    case Type::number_unsigned: Unsigned(value.get<uint64_t>()); return;
    case Type::number_float: Number(value.get<double>()); return;
    case Type::null: Null(); return;
    case Type::discarded:
    case Type::binary: break;
  }
  // Binary and discarded values end up here and are written in dump's compact form, without
  // indentation.
  BeforeValue();
  out_ += value.dump();
}

}  // namespace rw
