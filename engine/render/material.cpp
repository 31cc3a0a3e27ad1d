/*
 * Keeps a material's named parameters in four maps, one per value type, and fills them from a JSON
 * asset. Looking up a missing name gives a neutral value and adds no entry. The loader is
 * registered with Assets during static initialisation; it reads the shader first, builds the
 * material with that shader's defaults, then writes the file's values over them.
 */
#include "engine/render/material.h"

#include "engine/assets/codecs.h"
#include "engine/render/sprite.h"

namespace rw {

RW_ENUM_NAMES(Material::Shader, "Default", "CircleMask");

Material::Material() : Material(Shader::Default) {}

Material::Material(Shader s) : shader(s) {
  // Without these entries the getters would return a transparent tint and a cut-off of 0, which
  // shows none of the picture; 1 shows all of it.
  colors_["_Color"] = s == Shader::CircleMask ? Color::Black() : Color::White();
  if (s == Shader::Default) floats_["_CutOff"] = 1;
}

template <class M>
static auto Lookup(const M& map, std::string_view name, typename M::mapped_type fallback) {
  // The maps compare with std::less<>, so a string_view is looked up without building a
  // std::string.
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

float Material::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
Color Material::GetColor(std::string_view name) const { return Lookup(colors_, name, Color{0, 0, 0, 0}); }
glm::vec4 Material::GetVector(std::string_view name) const { return Lookup(vectors_, name, glm::vec4(0)); }
glm::vec2 Material::GetTextureOffset(std::string_view name) const { return Lookup(offsets_, name, glm::vec2(0)); }

bool Material::HasProperty(std::string_view name) const {
  return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) || offsets_.contains(name);
}

struct MaterialLoader {
  template <class T, class M>
  static void ReadMap(const Json& j, const char* key, M& out, ReadContext& ctx) {
    if (!j.contains(key)) return;
    ctx.At(key, [&] {
      if (!j[key].is_object()) ctx.Fail("expected an object of named values, got " + JsonTypeName(j[key]));
      // Indexing `out` reuses a default set by the constructor or creates the entry, so the file
      // overrides the names it lists and the other defaults stay.
      for (const auto& item : j[key].items())  // no structured binding: clang 14 cannot capture one
        ctx.At(item.key(), [&] { Codec<T>::ReadValue(item.value(), out[item.key()], ctx); });
    });
  }

  static std::shared_ptr<void> Load(Assets& assets, const std::string& path) {
    const Json& j = assets.ReadJson(path);
    ReadContext ctx{assets, path};
    if (!j.is_object()) ctx.Fail("a material is a JSON object");
    // A misspelt key such as "color" is reported instead of being ignored. A new top-level key
    // must be added to this list too.
    for (auto& [key, value] : j.items())
      if (key != "shader" && key != "mainTexture" && key != "colors" && key != "floats" && key != "vectors" &&
          key != "textureOffsets")
        ctx.At(key, [&] { ctx.Fail("unknown material key"); });
    // Read before the material exists, because the constructor picks its defaults by shader.
    Material::Shader shader = Material::Shader::Default;
    if (j.contains("shader")) ctx.At("shader", [&] { Codec<Material::Shader>::ReadValue(j["shader"], shader, ctx); });
    auto m = std::make_shared<Material>(shader);
    if (j.contains("mainTexture"))
      ctx.At("mainTexture", [&] { Codec<std::shared_ptr<Sprite>>::ReadValue(j["mainTexture"], m->mainTexture, ctx); });
    ReadMap<Color>(j, "colors", m->colors_, ctx);
    ReadMap<float>(j, "floats", m->floats_, ctx);
    ReadMap<glm::vec4>(j, "vectors", m->vectors_, ctx);
    ReadMap<glm::vec2>(j, "textureOffsets", m->offsets_, ctx);
    return m;
  }
};

namespace {
const bool kMaterialLoader [[maybe_unused]] =
    (Assets::RegisterLoader(typeid(Material), {".json"}, &MaterialLoader::Load), true);
}

}  // namespace rw
