#pragma once
// How each authored field type is read from JSON and written back, described without the JSON
// library: codecs.cpp does the reading and writing, so a component's .cpp that only declares its
// Fields() stays light. Include this there; add a Codec specialisation next to a new field type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace rw {

using Json = nlohmann::json;
struct ReadContext;
struct WriteContext;

enum class FieldKind : uint8_t { Custom, Bool, Number, Text, Floats, Colour, Enum, Ref, List, Asset, Record };

// A field type as the reader and writer see it: `read` and `write`, and for the kinds that
// codecs.cpp knows, how to reach the value. A Custom codec sets `read` and `write` alone.
struct FieldCodec {
  void (*read)(const FieldCodec&, const Json&, void*, ReadContext&);
  Json (*write)(const FieldCodec&, const void*, WriteContext&);
  FieldKind kind = FieldKind::Custom;
  bool integral = false;                    // Number: a whole number
  bool isSigned = true;                     // Number
  int count = 0;                            // Floats: how many; Enum: how many names (0: numbers only)
  const char* const* names = nullptr;       // Enum, in value order
  double (*number)(const void*) = nullptr;  // Number (not integral)
  void (*setNumber)(void*, double) = nullptr;
  long long (*whole)(const void*) = nullptr;  // Number (integral), Enum
  void (*setWhole)(void*, long long) = nullptr;
  const FieldCodec* item = nullptr;  // List
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(const void*, size_t) = nullptr;
  const GameObject* (*target)(const void*) = nullptr;                         // Ref: null when none
  bool (*assign)(void*, GameObject&, std::string_view component) = nullptr;  // Ref
  void (*reset)(void*) = nullptr;                                             // Ref, Asset: to null
  void (*load)(Assets&, const std::string& path, void*) = nullptr;            // Asset
  const void* (*asset)(const void*) = nullptr;                                // Asset: null when none
  void (*visit)(void*, FieldVisitor&) = nullptr;                              // Record
};

// The reader and writer of every kind but Custom (codecs.cpp).
void ReadKnownField(const FieldCodec& codec, const Json& j, void* value, ReadContext& ctx);
Json WriteKnownField(const FieldCodec& codec, const void* value, WriteContext& ctx);

// Reads a JSON asset file into the fields a visit function declares (RW_REGISTER_ASSET).
void ReadAssetFields(Assets& assets, const std::string& path, const std::function<void(FieldVisitor&)>& visit);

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

template <class T>
struct Codec {
  static const FieldCodec& Get() {
    static const FieldCodec codec = Describe();
    return codec;
  }
  // One value outside a Fields() list (the caller includes codecs.h).
  static void ReadValue(const Json& j, T& v, ReadContext& ctx) { Get().read(Get(), j, &v, ctx); }

 private:
  static T& Of(void* p) { return *static_cast<T*>(p); }
  static const T& Of(const void* p) { return *static_cast<const T*>(p); }

  static FieldCodec Describe() {
    FieldCodec c{&ReadKnownField, &WriteKnownField};
    if constexpr (std::is_same_v<T, bool>) {
      c.kind = FieldKind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
      c.kind = FieldKind::Enum;
      if constexpr (HasEnumNames<T>) {
        static constexpr auto kNames = EnumNamesOf(T{});
        c.names = kNames.data();
        c.count = static_cast<int>(kNames.size());
      }
      c.whole = [](const void* p) { return static_cast<long long>(Of(p)); };
      c.setWhole = [](void* p, long long v) { Of(p) = static_cast<T>(v); };
    } else if constexpr (std::is_arithmetic_v<T>) {
      c.kind = FieldKind::Number;
      c.integral = std::is_integral_v<T>;
      c.isSigned = std::is_signed_v<T>;
      if constexpr (std::is_integral_v<T>) {
        c.whole = [](const void* p) { return static_cast<long long>(Of(p)); };
        c.setWhole = [](void* p, long long v) { Of(p) = static_cast<T>(v); };
      } else {
        c.number = [](const void* p) { return static_cast<double>(Of(p)); };
      }
      c.setNumber = [](void* p, double v) { Of(p) = static_cast<T>(v); };
    } else if constexpr (std::is_same_v<T, std::string>) {
      c.kind = FieldKind::Text;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
      c.kind = FieldKind::Floats;
      c.count = T::length();
    } else if constexpr (std::is_same_v<T, Color>) {
      c.kind = FieldKind::Colour;
    } else if constexpr (IsRef<T>::value) {
      using Target = typename IsRef<T>::Target;
      c.kind = FieldKind::Ref;
      c.reset = [](void* p) { Of(p).Reset(); };
      c.target = [](const void* p) -> const GameObject* {
        auto* target = Of(p).Get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<Target, GameObject>)
          return target;
        else
          return &dynamic_cast<const Component&>(*target).gameObject();
      };
      c.assign = [](void* p, GameObject& go, std::string_view component) -> bool {
        if constexpr (std::is_same_v<Target, GameObject>) {
          Of(p).Reset(&go);
          return true;
        } else if constexpr (std::is_same_v<Target, Transform>) {
          Of(p).Reset(&go.transform());
          return true;
        } else {
          for (auto& each : go.components()) {
            if (!component.empty() && TypeRegistry::NameOf(*each) != component) continue;
            if (auto* t = dynamic_cast<Target*>(each.get())) {
              Of(p).Reset(t);
              return true;
            }
          }
          return false;
        }
      };
    } else if constexpr (IsVector<T>::value) {
      c.kind = FieldKind::List;
      c.item = &Codec<typename IsVector<T>::Item>::Get();
      c.size = [](const void* p) { return Of(p).size(); };
      c.resize = [](void* p, size_t n) {
        Of(p).clear();
        Of(p).resize(n);
      };
      c.at = [](const void* p, size_t i) -> void* { return const_cast<typename IsVector<T>::Item*>(&Of(p)[i]); };
    } else if constexpr (IsShared<T>::value) {
      c.kind = FieldKind::Asset;
      c.reset = [](void* p) { Of(p).reset(); };
      c.load = [](Assets& assets, const std::string& path, void* p) {
        Of(p) = assets.template Load<typename IsShared<T>::Item>(path);
      };
      c.asset = [](const void* p) -> const void* { return Of(p).get(); };
    } else if constexpr (HasFields<T>) {
      c.kind = FieldKind::Record;
      c.visit = [](void* p, FieldVisitor& v) { Of(p).Fields(v); };
    } else {
      static_assert(sizeof(T) == 0, "no codec for this field type");
    }
    return c;
  }
};

}  // namespace rw
