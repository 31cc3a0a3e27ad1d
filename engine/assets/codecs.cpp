#include "engine/assets/codecs.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

#include "engine/assets/spelling.h"

namespace rw {

std::string JsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return j.is_number() ? "a number" : "a value";
  }
}

double ReadAuthoredNumber(const Json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, got " + JsonTypeName(j));
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::abs(v) > JsonLimits::kMaxMagnitude)
    ctx.Fail(fmt::format("expected a number within +-{:g}, got {}", JsonLimits::kMaxMagnitude, JsonExcerpt(j)));
  return v;
}

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

void ReadColorValue(const Json& j, Color& c, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const bool ok = s.size() == 7 || s.size() == 9;
    if (!ok || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonExcerpt(j));
    auto channel = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.f; };
    c = {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a colour [r, g, b, a] or \"#RRGGBB\", got " + JsonExcerpt(j));
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) v[i] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
  c = {v[0], v[1], v[2], v[3]};
}

namespace {

class FieldReader final : public FieldVisitor {
 public:
  FieldReader(const Json& j, ReadContext& ctx) : j_(j), ctx_(ctx) {}
  void Visit(const char* name, FieldRef field) override {
    seen_.insert(name);
    auto it = j_.find(name);
    if (field.required && (it == j_.end() || it->is_null()))
      ctx_.Fail("missing the required field \"" + std::string(name) + "\"");
    if (it == j_.end()) return;
    ctx_.At(name, [&] { field.codec->read(*it, field.value, ctx_); });
  }
  const std::set<std::string, std::less<>>& seen() const { return seen_; }

 private:
  const Json& j_;
  ReadContext& ctx_;
  std::set<std::string, std::less<>> seen_;
};

class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(WriteContext& ctx) : ctx_(ctx) {}
  void Visit(const char* name, FieldRef field) override { out[name] = field.codec->write(field.value, ctx_); }
  Json out = Json::object();

 private:
  WriteContext& ctx_;
};

}  // namespace

void ReadFields(const Json& j, const std::function<void(FieldVisitor&)>& visit, ReadContext& ctx,
                std::initializer_list<std::string_view> skip) {
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonTypeName(j));
  FieldReader reader(j, ctx);
  visit(reader);
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (reader.seen().contains(it.key())) continue;
    bool skipped = false;
    for (auto s : skip) skipped |= s == it.key();
    if (skipped) continue;
    const std::vector<std::string> known(reader.seen().begin(), reader.seen().end());
    ctx.At(it.key(), [&] { ctx.Fail("unknown field \"" + it.key() + "\"" + DidYouMean(it.key(), known)); });
  }
}

Json WriteFields(const std::function<void(FieldVisitor&)>& visit, WriteContext& ctx) {
  FieldWriter writer(ctx);
  visit(writer);
  return writer.out;
}

void ReadFieldsFrom(const Json& j, void* target, void (*visit)(void*, FieldVisitor&), ReadContext& ctx) {
  ReadFields(j, [&](FieldVisitor& v) { visit(target, v); }, ctx);
}

Json WriteFieldsOf(void* target, void (*visit)(void*, FieldVisitor&), WriteContext& ctx) {
  return WriteFields([&](FieldVisitor& v) { visit(target, v); }, ctx);
}

void ReadAssetFields(Assets& assets, const std::string& path, const std::function<void(FieldVisitor&)>& visit) {
  const Json& j = assets.ReadJson(path);
  ReadContext ctx{assets, path};
  ReadFields(j, visit, ctx, {"type"});
}

}  // namespace rw
