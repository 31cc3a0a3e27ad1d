#pragma once
// How authored field types are read from JSON and written back. Include this in the .cpp that
// defines a Fields() method; add a Codec specialisation next to a new field type.
#include <array>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace rw {

using Json = nlohmann::json;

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
  void At(const std::string& key, F&& body) {
    const size_t length = pointer.size();
    pointer += "/" + key;
    body();
    pointer.resize(length);
  }
};

struct WriteContext {
  const Assets* assets = nullptr;
};

struct FieldCodec {
  void (*read)(const Json&, void*, ReadContext&);
  Json (*write)(const void*, WriteContext&);
};

std::string JsonTypeName(const Json& j);
// A finite number within what the world can hold (JsonLimits::kMaxMagnitude), else an error here.
double ReadAuthoredNumber(const Json& j, ReadContext& ctx);
std::string ObjectPath(const GameObject& object);

// Enumerations are authored by name or by number; list the names in value order, next to the
// enumeration (found by argument-dependent lookup).
#define RW_ENUM_NAMES(E, ...) \
  [[maybe_unused]] constexpr auto EnumNamesOf(E) { return std::to_array<const char*>({__VA_ARGS__}); }

template <class T>
concept HasEnumNames = requires { EnumNamesOf(T{}); };

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Item = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Item = T;
};
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

void ReadFieldsFrom(const Json& j, void* target, void (*visit)(void*, FieldVisitor&), ReadContext& ctx);
Json WriteFieldsOf(void* target, void (*visit)(void*, FieldVisitor&), WriteContext& ctx);

template <class T>
struct Codec {
  static const FieldCodec& Get() {
    static const FieldCodec codec{&Read, &Write};
    return codec;
  }

  static void Read(const Json& j, void* p, ReadContext& ctx) { ReadValue(j, *static_cast<T*>(p), ctx); }
  static Json Write(const void* p, WriteContext& ctx) { return WriteValue(*static_cast<const T*>(p), ctx); }

  static void ReadValue(const Json& j, T& v, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) ctx.Fail("expected true or false, got " + JsonTypeName(j));
      v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      ReadEnum(j, v, ctx);
    } else if constexpr (std::is_arithmetic_v<T>) {
      if constexpr (std::is_integral_v<T>)
        if (j.is_number() && !j.is_number_integer()) ctx.Fail("expected a whole number, got " + JsonExcerpt(j));
      v = static_cast<T>(ReadAuthoredNumber(j, ctx));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) ctx.Fail("expected a text, got " + JsonTypeName(j));
      v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
      ReadNumbers(j, &v[0], T::length(), ctx);
    } else if constexpr (std::is_same_v<T, Color>) {
      ReadColor(j, v, ctx);
    } else if constexpr (IsRef<T>::value) {
      ReadRef(j, v, ctx);
    } else if constexpr (IsVector<T>::value) {
      if (!j.is_array()) ctx.Fail("expected an array, got " + JsonTypeName(j));
      v.clear();
      v.resize(j.size());
      for (size_t i = 0; i < j.size(); ++i)
        ctx.At(std::to_string(i), [&] { Codec<typename IsVector<T>::Item>::ReadValue(j[i], v[i], ctx); });
    } else if constexpr (IsShared<T>::value) {
      ReadAsset(j, v, ctx);
    } else if constexpr (HasFields<T>) {
      ReadFieldsFrom(j, &v, [](void* t, FieldVisitor& fv) { static_cast<T*>(t)->Fields(fv); }, ctx);
    } else {
      static_assert(sizeof(T) == 0, "no codec for this field type");
    }
  }

  static Json WriteValue(const T& v, WriteContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
      if constexpr (HasEnumNames<T>) {
        constexpr auto names = EnumNamesOf(T{});
        const auto i = static_cast<size_t>(v);
        if (i < names.size()) return names[i];
      }
      return static_cast<long long>(v);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return v;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
      Json out = Json::array();
      for (int i = 0; i < T::length(); ++i) out.push_back(v[i]);
      return out;
    } else if constexpr (std::is_same_v<T, Color>) {
      return Json::array({v.r, v.g, v.b, v.a});
    } else if constexpr (IsRef<T>::value) {
      auto* target = v.Get();
      if (!target) return nullptr;
      if constexpr (std::is_same_v<typename IsRef<T>::Target, GameObject>)
        return Json{{"ref", ObjectPath(*target)}};
      else
        return Json{{"ref", ObjectPath(dynamic_cast<const Component&>(*target).gameObject())}};
    } else if constexpr (IsVector<T>::value) {
      Json out = Json::array();
      for (const auto& item : v) out.push_back(Codec<typename IsVector<T>::Item>::WriteValue(item, ctx));
      return out;
    } else if constexpr (IsShared<T>::value) {
      if (!v || !ctx.assets) return nullptr;
      return Json{{"asset", ctx.assets->PathOf(v.get())}};
    } else if constexpr (HasFields<T>) {
      return WriteFieldsOf(const_cast<T*>(&v), [](void* t, FieldVisitor& fv) { static_cast<T*>(t)->Fields(fv); },
                           ctx);
    }
  }

 private:
  static void ReadNumbers(const Json& j, float* out, int n, ReadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != n)
      ctx.Fail("expected an array of " + std::to_string(n) + " numbers, got " + JsonExcerpt(j));
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
  }

  static void ReadColor(const Json& j, Color& c, ReadContext& ctx);

  static void ReadEnum(const Json& j, T& v, ReadContext& ctx) {
    if (j.is_number_integer()) {
      const double number = ReadAuthoredNumber(j, ctx);
      if constexpr (HasEnumNames<T>)
        if (number < 0 || number >= static_cast<double>(EnumNamesOf(T{}).size()))
          ctx.Fail("no value numbered " + JsonExcerpt(j));
      v = static_cast<T>(static_cast<long long>(number));
      return;
    }
    if constexpr (HasEnumNames<T>) {
      if (j.is_string()) {
        constexpr auto names = EnumNamesOf(T{});
        for (size_t i = 0; i < names.size(); ++i)
          if (j.get<std::string>() == names[i]) {
            v = static_cast<T>(i);
            return;
          }
        std::string list;
        for (auto* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        ctx.Fail("unknown value " + JsonExcerpt(j) + ", expected one of " + list);
      }
    }
    ctx.Fail("expected an enumeration name or number, got " + JsonTypeName(j));
  }

  static void ReadRef(const Json& j, T& v, ReadContext& ctx) {
    using Target = typename IsRef<T>::Target;
    v.Reset();
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
      ctx.Fail("expected {\"ref\": \"path/to/object\"}, got " + JsonExcerpt(j));
    if (!ctx.fixups) ctx.Fail("references are not allowed here");
    RefFixup fix;
    fix.path = j["ref"].get<std::string>();
    fix.component = j.value("component", "");
    fix.file = ctx.file;
    fix.pointer = ctx.pointer;
    fix.scope = ctx.scope;
    fix.object = ctx.object;
    fix.assign = [&v](GameObject& go, std::string_view component) -> bool {
      if constexpr (std::is_same_v<Target, GameObject>) {
        v.Reset(&go);
        return true;
      } else if constexpr (std::is_same_v<Target, Transform>) {
        v.Reset(&go.transform());
        return true;
      } else {
        for (auto& c : go.components()) {
          if (!component.empty() && TypeRegistry::NameOf(*c) != component) continue;
          if (auto* t = dynamic_cast<Target*>(c.get())) {
            v.Reset(t);
            return true;
          }
        }
        return false;
      }
    };
    ctx.fixups->push_back(std::move(fix));
  }

  static void ReadAsset(const Json& j, T& v, ReadContext& ctx) {
    using Item = typename IsShared<T>::Item;
    if (j.is_null()) {
      v.reset();
      return;
    }
    std::string path;
    if (j.is_string())
      path = j.get<std::string>();
    else if (j.is_object() && j.contains("asset") && j["asset"].is_string())
      path = j["asset"].get<std::string>();
    else
      ctx.Fail("expected {\"asset\": \"path\"}, got " + JsonExcerpt(j));
    try {
      v = ctx.assets.template Load<Item>(path);
    } catch (const AssetError&) {
      throw;
    } catch (const std::exception& e) {
      ctx.Fail(e.what());
    }
  }
};

void ReadColorValue(const Json& j, Color& c, ReadContext& ctx);

template <class T>
void Codec<T>::ReadColor(const Json& j, Color& c, ReadContext& ctx) {
  ReadColorValue(j, c, ctx);
}

}  // namespace rw

namespace rw {

// Reads the fields a visit function declares from JSON object `j`; keys it does not declare
// (other than those in `skip`) are an error.
void ReadFields(const Json& j, const std::function<void(FieldVisitor&)>& visit, ReadContext& ctx,
                std::initializer_list<std::string_view> skip = {});
Json WriteFields(const std::function<void(FieldVisitor&)>& visit, WriteContext& ctx);
// Reads a JSON asset file into the fields a visit function declares.
void ReadAssetFields(Assets& assets, const std::string& path, const std::function<void(FieldVisitor&)>& visit);

}  // namespace rw
