#pragma once
// Reading authored JSON into declared fields and writing them back. A .cpp that only declares
// Fields() needs engine/assets/field_codec.h alone; this is for code that handles JSON itself.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/base/asset_error.h"
#include "engine/base/json_reader.h"

namespace rw {

class JsonWriter;

// A reference to resolve once every object of the file exists.
struct RefFixup {
  std::string path;
  std::string component;
  std::string file;
  std::string pointer;
  GameObject* scope = nullptr;  // a template's root; null for a path from a scene root
  std::string object;           // the path of the object whose field it is, for errors
  std::function<bool(GameObject&, std::string_view component)> assign;
};

struct ReadContext {
  Assets& assets;
  std::string file;
  std::string pointer;
  GameObject* scope = nullptr;
  std::vector<RefFixup>* fixups = nullptr;
  std::string object;  // the path of the object being read, when there is one

  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(file, pointer, what, object); }
  // Runs `body` with the pointer extended by `key`.
  template <class F>
  void At(std::string_view key, F&& body) {
    const size_t length = pointer.size();
    pointer += '/';
    pointer += key;
    body();
    pointer.resize(length);
  }
};

struct WriteContext {
  const Assets* assets = nullptr;
};

std::string JsonTypeName(const Json& j);
// A finite number within what the world can hold (JsonLimits::kMaxMagnitude), else an error here.
double ReadAuthoredNumber(const Json& j, ReadContext& ctx);
std::string ObjectPath(const GameObject& object);

void ReadFieldsFrom(const Json& j, void* target, void (*visit)(void*, FieldVisitor&), ReadContext& ctx);
Json WriteFieldsOf(void* target, void (*visit)(void*, FieldVisitor&), WriteContext& ctx);

void ReadColorValue(const Json& j, Color& c, ReadContext& ctx);

// Reads the fields a visit function declares from JSON object `j`; keys it does not declare
// (other than those in `skip`) are an error.
void ReadFields(const Json& j, const std::function<void(FieldVisitor&)>& visit, ReadContext& ctx,
                std::initializer_list<std::string_view> skip = {});
Json WriteFields(const std::function<void(FieldVisitor&)>& visit, WriteContext& ctx);

// The fields a visit function declares, in its order (in place of what `out` held).
struct NamedField {
  const char* name;
  FieldRef field;
};
void ListFields(const std::function<void(FieldVisitor&)>& visit, std::vector<NamedField>& out);
// Writes `fields` as one JSON object, the text WriteFields' JSON would dump to (keys sorted; of
// two of one name, the last). Sorts `fields` in place.
void WriteFieldsText(std::vector<NamedField>& fields, WriteContext& ctx, JsonWriter& out);

}  // namespace rw
