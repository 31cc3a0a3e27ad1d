#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

// Writes JSON text as it is walked, exactly as nlohmann::json's dump(indent) would write the
// same document: the caller gives an object's keys in the order dump would (sorted bytewise).
// A large document (the sim's report) then needs no tree of values of its own.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out, int indent = 1) : out_(out), indent_(indent) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next member of the open object.
  void Key(std::string_view key);

  void Null();
  void Bool(bool value);
  void Number(double value);
  void Integer(int64_t value);
  void Unsigned(uint64_t value);
  void String(std::string_view value);
  // A value already held as JSON, written in place.
  void Value(const nlohmann::json& value);

 private:
  // Before a value: the separator and indentation inside an array, nothing after a key.
  void BeforeValue();
  void NewLine();
  void Close(char bracket);
  void Escaped(std::string_view text);
  void Digits(uint64_t value);

  // Below this a whole double's shortest form is its digits (tested against the library's).
  static constexpr double kWholeLimit = 1e9;

  std::string& out_;
  int indent_;
  std::vector<int> counts_;  // members written so far in each open object or array
  bool afterKey_ = false;
};

}  // namespace rw
