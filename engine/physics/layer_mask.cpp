/*
 * Converts between layer names and the bits of a 64-bit mask, using the project's list of layers.
 * Code goes through GetMask and the two name lookups, while saved data goes through ReadMask and
 * WriteMask, paired in one codec. Layer n is bit n, so indices are checked against 0 to 63 before
 * a bit is set.
 */
#include "engine/physics/layer_mask.h"

#include "engine/assets/codecs.h"
#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

uint64_t LayerMask::GetMask(const World& world, std::initializer_list<std::string_view> names) {
  uint64_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(world, name);
    if (layer < 0 || layer >= 64)
      Log::Error("LayerMask::GetMask: unknown layer \"{}\" (see project.json)", name);
    else
      mask |= uint64_t{1} << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(const World& world, std::string_view name) { return world.project().LayerIndex(name); }

std::string LayerMask::LayerToName(const World& world, int layer) {
  const auto& layers = world.project().layers;
  return layer >= 0 && layer < static_cast<int>(layers.size()) ? layers[layer] : std::string();
}

namespace {

int ReadLayer(const Json& j, ReadContext& ctx) {
  const int layer = ctx.assets.world().project().LayerIndex(j.get<std::string>());
  if (layer < 0 || layer >= 64) ctx.Fail("unknown layer " + JsonExcerpt(j) + " (see project.json)");
  return layer;
}

void ReadMask(const FieldCodec&, const Json& j, void* p, ReadContext& ctx) {
  auto& mask = *static_cast<LayerMask*>(p);
  mask.value = 0;
  // Non-negative numbers are read as unsigned, so a mask with bit 63 set keeps its value.
  if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
    mask.value = j.get<uint64_t>();
  } else if (j.is_number_integer()) {
    mask.value = static_cast<uint64_t>(j.get<long long>());  // -1 is every layer
  } else if (j.is_string()) {
    mask.value = uint64_t{1} << ReadLayer(j, ctx);
  } else if (j.is_array()) {
    // Names are combined with OR: a repeated name changes nothing and an empty array leaves the
    // mask at 0.
    for (size_t i = 0; i < j.size(); ++i)
      ctx.At(std::to_string(i), [&] {
        if (!j[i].is_string()) ctx.Fail("expected a layer name, got " + JsonTypeName(j[i]));
        mask.value |= uint64_t{1} << ReadLayer(j[i], ctx);
      });
  } else {
    ctx.Fail("expected a layer mask (a number, a layer name or an array of names), got " + JsonTypeName(j));
  }
}

Json WriteMask(const FieldCodec&, const void* p, WriteContext& ctx) {
  const uint64_t value = static_cast<const LayerMask*>(p)->value;
  // Without assets there are no names to look up, and a full mask stays a number so that it also
  // covers layers the project has not named.
  if (!ctx.assets || value == kAllLayers) return value;
  const auto& layers = ctx.assets->world().project().layers;
  Json names = Json::array();
  for (int i = 0; i < 64; ++i)
    if (value >> i & 1) {
      // A set bit without a name would be lost in a list, so the whole mask is written as a
      // number. With two named layers, 3 becomes both names but 5 stays 5, because bit 2 has none.
      if (i >= static_cast<int>(layers.size())) return value;
      names.push_back(layers[i]);
    }
  return names;
}

}  // namespace

const FieldCodec& Codec<LayerMask>::Get() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const FieldCodec codec{&ReadMask, &WriteMask};
  return codec;
}

}  // namespace rw
