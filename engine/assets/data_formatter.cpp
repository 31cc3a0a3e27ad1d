#include "engine/assets/data_formatter.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/codecs.h"
#include "engine/core/world.h"

namespace rw {
namespace {

using Ordered = nlohmann::ordered_json;

// Twelve significant digits or fewer is taken as typed; more (4.199999999999999) is the noise of
// arithmetic done in doubles, and the shortest text that reads back to the same 32-bit float replaces it.
constexpr int kTypedDigits = 12;

int SignificantDigits(std::string_view text) {
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

// The shortest text that reads back as exactly `value`.
template <class T>
std::string Shortest(T value) {
  char buffer[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
#else
  // Standard libraries without floating-point to_chars (the browser build's).
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
  }
  return buffer;
#endif
}

std::string NumberText(const Ordered& j) {
  if (!j.is_number_float()) return j.dump();
  const double value = j.get<double>();
  std::string text = Shortest(value);
  return SignificantDigits(text) > kTypedDigits ? Shortest(static_cast<float>(value)) : text;
}

std::string OneLine(const Ordered& j) {
  if (j.is_number()) return NumberText(j);
  if (j.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + OneLine(j[i]);
    return out + "]";
  }
  if (j.is_object()) {
    std::string out = "{";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it, first = false)
      out += (first ? "" : ", ") + Ordered(it.key()).dump(-1, ' ', false) + ": " + OneLine(it.value());
    return out + "}";
  }
  return j.dump(-1, ' ', false);
}

// `column` is where the value starts on its line; a closing bracket that needs it goes at `indent`.
void Write(const Ordered& j, int indent, int column, std::string& out) {
  const std::string line = OneLine(j);
  if (!j.is_structured() || j.empty() || column + static_cast<int>(line.size()) <= DataFormatter::kWidth) {
    out += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  out += j.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it, first = false) {
    out += (first ? "" : ",\n") + inner;
    if (j.is_object()) {
      const std::string key = Ordered(it.key()).dump(-1, ' ', false) + ": ";
      out += key;
      Write(it.value(), indent + 2, indent + 2 + static_cast<int>(key.size()), out);
    } else {
      Write(*it, indent + 2, indent + 2, out);
    }
  }
  out += "\n" + std::string(indent, ' ') + (j.is_array() ? "]" : "}");
}

bool HasInteger(const Ordered& j) {
  if (j.is_number_integer()) return true;
  if (!j.is_structured()) return false;
  for (const auto& item : j)
    if (HasInteger(item)) return true;
  return false;
}

// Where the declared codec wrote a name for an authored number, the name replaces the number.
void TakeNames(Ordered& authored, const Json& written) {
  if (authored.is_number_integer()) {
    if (written.is_string()) authored = written.get<std::string>();
  } else if (authored.is_array() && written.is_array()) {
    for (size_t i = 0; i < authored.size() && i < written.size(); ++i) TakeNames(authored[i], written[i]);
  } else if (authored.is_object() && written.is_object()) {
    for (auto it = authored.begin(); it != authored.end(); ++it)
      if (auto w = written.find(it.key()); w != written.end()) TakeNames(it.value(), *w);
  }
}

// Reads each authored field that holds a number into a scratch component and writes it back:
// the declared field's codec knows whether that number is an enumeration and its name.
class EnumNamer final : public FieldVisitor {
 public:
  EnumNamer(Ordered& component, ReadContext& read, WriteContext& write)
      : component_(component), read_(read), write_(write) {}
  void Visit(const char* name, FieldRef field) override {
    auto it = component_.find(name);
    if (it == component_.end() || !HasInteger(*it)) return;
    try {
      field.codec->read(*field.codec, Json::parse(it->dump()), field.value, read_);
      TakeNames(*it, field.codec->write(*field.codec, field.value, write_));
    } catch (const std::exception&) {
      // A field that does not read is the loader's to report; the formatter leaves it as written.
    }
  }

 private:
  Ordered& component_;
  ReadContext& read_;
  WriteContext& write_;
};

class Namer {
 public:
  Namer(Assets& assets, const std::string& file) : assets_(assets), read_{assets, file, "", nullptr, &fixups_} {
    write_.assets = &assets;
  }

  void Object(Ordered& d) {
    if (!d.is_object()) return;
    const auto& layers = assets_.world().project().layers;
    if (auto it = d.find("layer"); it != d.end() && it->is_number_integer() && it->get<int>() >= 0 &&
                                   it->get<size_t>() < layers.size())
      *it = layers[it->get<size_t>()];
    DropPlanarZ(d, "position", 0);
    DropPlanarZ(d, "scale", 1);
    if (auto it = d.find("components"); it != d.end() && it->is_array())
      for (auto& c : *it) Component(c);
    if (auto it = d.find("children"); it != d.end() && it->is_array())
      for (auto& child : *it) Object(child);
  }

 private:
  // A 2D author types [x, y]; the loader fills z with the same value.
  static void DropPlanarZ(Ordered& d, const char* key, double fill) {
    auto it = d.find(key);
    if (it != d.end() && it->is_array() && it->size() == 3 && (*it)[2].is_number() && (*it)[2].get<double>() == fill)
      it->erase(2);
  }

  void Component(Ordered& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return;
    auto scratch = TypeRegistry::Create(c["type"].get<std::string>());
    if (!scratch) return;
    EnumNamer namer(c, read_, write_);
    scratch->Fields(namer);
    fixups_.clear();
  }

  Assets& assets_;
  std::vector<RefFixup> fixups_;
  ReadContext read_;
  WriteContext write_;
};

}  // namespace

std::string DataFormatter::Format(const std::string& text, const std::string& file) const {
  Ordered j = Ordered::parse(text, nullptr, false, true);
  if (j.is_discarded()) throw AssetError(file, "", "not valid JSON");
  Namer namer(assets_, file);
  if (j.is_object() && j.contains("objects") && j["objects"].is_array())
    for (auto& object : j["objects"]) namer.Object(object);
  else if (j.is_object() && (j.contains("components") || j.contains("children") || j.contains("template")))
    namer.Object(j);
  std::string out;
  Write(j, 0, 0, out);
  return out + "\n";
}

}  // namespace rw
