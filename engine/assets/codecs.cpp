/*
 * Converts field values to JSON and back, guided by a FieldCodec that says what kind of value sits
 * at an address. For reading, ReadFields hands a visitor to the type's own field list; the visitor
 * finds each name in the object and calls the codec, and records and lists lead back into the same
 * functions. For writing, one walk over the value feeds either a JSON tree or a text writer. The
 * context passed along holds the place in the file for error messages and collects object
 * references, which are assigned later. Code after a Fail relies on it not returning.
 */
#include "engine/assets/codecs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <set>

#include "engine/assets/spelling.h"
#include "engine/base/json_writer.h"

namespace rw {

std::string JsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    // Covers signed, unsigned and floating numbers alike. The article is part of each name because
    // the text is placed straight after "got".
    default: return j.is_number() ? "a number" : "a value";
  }
}

double ReadAuthoredNumber(const Json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, got " + JsonTypeName(j));
  const double v = j.get<double>();
  // NaN needs the isfinite test, as every comparison with it is false and the magnitude check
  // would let it through.
  if (!std::isfinite(v) || std::abs(v) > JsonLimits::kMaxMagnitude)
    ctx.Fail(fmt::format("expected a number within +-{:g}, got {}", JsonLimits::kMaxMagnitude, JsonExcerpt(j)));
  return v;
}

std::string ObjectPath(const GameObject& object) {
  size_t size = 0;
  for (const Transform* t = &object.transform(); t; t = t->parent()) size += t->gameObject().name.size() + 1;
  // Filled from its end, the object's own name last: one allocation however deep.
  std::string path(size - 1, '/');
  size_t end = path.size();
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const std::string& name = t->gameObject().name;
    end -= name.size();
    path.replace(end, name.size(), name);
    // Steps over the separator. At the topmost object end is already 0, and a decrement would
    // wrap.
    if (end > 0) --end;
  }
  return path;
}

void ReadColorValue(const Json& j, Color& c, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const bool ok = s.size() == 7 || s.size() == 9;
    if (!ok || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonExcerpt(j));
    // Channel i takes the two digits from 1 + 2 * i. In "#FF8000" channel 1 is "80", which is 128
    // / 255, about 0.502; the missing fourth pair makes alpha 1.
    auto channel = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.f; };
    c = {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a colour [r, g, b, a] or \"#RRGGBB\", got " + JsonExcerpt(j));
  // Starting from ones gives a three-number colour an alpha of 1. Numbers in an array are not
  // clamped to 0..1, so brighter values pass.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) v[i] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
  c = {v[0], v[1], v[2], v[3]};
}

namespace {

void ReadFloats(const Json& j, float* out, int n, ReadContext& ctx) {
  // The length must match exactly, since out has room for just n floats and missing ones would
  // keep old values.
  if (!j.is_array() || static_cast<int>(j.size()) != n)
    ctx.Fail("expected an array of " + std::to_string(n) + " numbers, got " + JsonExcerpt(j));
  for (int i = 0; i < n; ++i) out[i] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
}

void ReadEnum(const FieldCodec& codec, const Json& j, void* value, ReadContext& ctx) {
  if (j.is_number_integer()) {
    const double number = ReadAuthoredNumber(j, ctx);
    // A number is checked against the range only when the codec has names; without them any whole
    // number is passed on.
    if (codec.names && (number < 0 || number >= codec.count)) ctx.Fail("no value numbered " + JsonExcerpt(j));
    codec.setWhole(value, static_cast<long long>(number));
    return;
  }
  if (codec.names && j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (int i = 0; i < codec.count; ++i)
      if (name == codec.names[i]) {
        // The position in names is the stored value, so the names must be listed in the order of
        // the values, starting at 0 with no gaps.
        codec.setWhole(value, i);
        return;
      }
    std::string list;
    for (int i = 0; i < codec.count; ++i) list += (list.empty() ? "" : ", ") + std::string(codec.names[i]);
    ctx.Fail("unknown value " + JsonExcerpt(j) + ", expected one of " + list);
  }
  ctx.Fail("expected an enumeration name or number, got " + JsonTypeName(j));
}

void ReadRef(const FieldCodec& codec, const Json& j, void* value, ReadContext& ctx) {
  // Cleared first, so the field is empty for null and until the fixup assigns it.
  codec.reset(value);
  if (j.is_null()) return;
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
    ctx.Fail("expected {\"ref\": \"path/to/object\"}, got " + JsonExcerpt(j));
  if (!ctx.fixups) ctx.Fail("references are not allowed here");
  // The target may not be built yet, so only a note is left. It copies the place in the file,
  // because ctx moves on to other fields before the note is used.
  RefFixup fix;
  fix.path = j["ref"].get<std::string>();
  fix.component = j.value("component", "");
  fix.file = ctx.file;
  fix.pointer = ctx.pointer;
  fix.scope = ctx.scope;
  fix.object = ctx.object;
  // Holds the addresses of the codec and the field, so both must stay where they are until the
  // fixups have run.
  fix.assign = [&codec, value](GameObject& go, std::string_view component) { return codec.assign(value, go, component); };
  ctx.fixups->push_back(std::move(fix));
}

void ReadAsset(const FieldCodec& codec, const Json& j, void* value, ReadContext& ctx) {
  if (j.is_null()) {
    codec.reset(value);
    return;
  }
  std::string path;
  // Both a bare text and {"asset": "path"} are accepted; WriteKnownValue writes the second form.
  if (j.is_string())
    path = j.get<std::string>();
  else if (j.is_object() && j.contains("asset") && j["asset"].is_string())
    path = j["asset"].get<std::string>();
  else
    ctx.Fail("expected {\"asset\": \"path\"}, got " + JsonExcerpt(j));
  try {
    codec.load(ctx.assets, path, value);
  } catch (const AssetError&) {
    // An AssetError already carries its own file, so it passes unchanged; other exceptions are
    // reported at this field instead.
    throw;
  } catch (const std::exception& e) {
    ctx.Fail(e.what());
  }
}

}  // namespace

void ReadKnownField(const FieldCodec& codec, const Json& j, void* value, ReadContext& ctx) {
  switch (codec.kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) ctx.Fail("expected true or false, got " + JsonTypeName(j));
      *static_cast<bool*>(value) = j.get<bool>();
      return;
    case FieldKind::Number:
      // A whole-number field refuses 1.5 and also 2.0, because the parser keeps a number written
      // with a point as floating.
      if (codec.integral && j.is_number() && !j.is_number_integer())
        ctx.Fail("expected a whole number, got " + JsonExcerpt(j));
      codec.setNumber(value, ReadAuthoredNumber(j, ctx));
      return;
    case FieldKind::Text:
      if (!j.is_string()) ctx.Fail("expected a text, got " + JsonTypeName(j));
      *static_cast<std::string*>(value) = j.get<std::string>();
      return;
    case FieldKind::Floats: ReadFloats(j, static_cast<float*>(value), codec.count, ctx); return;
    case FieldKind::Colour: ReadColorValue(j, *static_cast<Color*>(value), ctx); return;
    case FieldKind::Enum: ReadEnum(codec, j, value, ctx); return;
    case FieldKind::Ref: ReadRef(codec, j, value, ctx); return;
    case FieldKind::List:
      if (!j.is_array()) ctx.Fail("expected an array, got " + JsonTypeName(j));
      // Sized once before the elements are read, because a reference inside an element keeps that
      // element's address and later growth could move it.
      codec.resize(value, j.size());
      for (size_t i = 0; i < j.size(); ++i)
        ctx.At(std::to_string(i), [&] { codec.item->read(*codec.item, j[i], codec.at(value, i), ctx); });
      return;
    case FieldKind::Asset: ReadAsset(codec, j, value, ctx); return;
    // Goes through ReadFields again, so an unknown name inside a nested record fails just as one
    // at the top does.
    case FieldKind::Record: ReadFieldsFrom(j, value, codec.visit, ctx); return;
    case FieldKind::Custom: break;
  }
  ctx.Fail("no reader for this field");
}

namespace {

class FieldLister final : public FieldVisitor {
 public:
  explicit FieldLister(std::vector<NamedField>& fields) : fields_(fields) {}
  // Stores the field's address and not its value, so the list is usable only while the visited
  // object lives and stays in place.
  void Visit(const char* name, FieldRef field) override { fields_.push_back({name, field}); }

 private:
  std::vector<NamedField>& fields_;
};

// Builds values as a tree through the calls JsonWriter takes as text, so that one walk of a
// field's value serves both.
class JsonTreeWriter {
 public:
  void BeginObject() { Open(Json::object()); }
  void EndObject() { stack_.pop_back(); }
  void BeginArray() { Open(Json::array()); }
  void EndArray() { stack_.pop_back(); }
  // Held until the next value is put. Opening a nested object uses it at once, before the inner
  // keys overwrite it.
  void Key(std::string_view key) { key_ = key; }
  void Null() { Put(nullptr); }
  void Bool(bool value) { Put(value); }
  void Number(double value) { Put(value); }
  void Integer(int64_t value) { Put(value); }
  void Unsigned(uint64_t value) { Put(value); }
  void String(std::string_view value) { Put(std::string(value)); }
  void Value(Json value) { Put(std::move(value)); }
  // Moves the tree out, so it is meant to be called once, after the last container is closed.
  Json Take() { return std::move(root_); }

 private:
  // Stores the value in the innermost open container, or as the root when none is open, and
  // returns where it now lives so that Open can keep its address.
  Json& Put(Json value) {
    if (stack_.empty()) return root_ = std::move(value);
    Json& open = *stack_.back();
    if (open.is_object()) return open[key_] = std::move(value);
    open.push_back(std::move(value));
    return open.back();
  }
  // The kept pointers stay valid because nothing is added to an outer container while an inner one
  // is open, so its storage can't move.
  void Open(Json value) { stack_.push_back(&Put(std::move(value))); }

  Json root_;
  std::vector<Json*> stack_;  // the open arrays and objects, outermost first
  std::string key_;
};

// Declared ahead because records and lists make the writing functions call one another.
template <class Out>
void WriteValue(const FieldCodec& codec, const void* value, WriteContext& ctx, Out& out);

// Fields by name (dump's order), the last of a name given twice winning, as in an object.
template <class Out>
void WriteNamedFields(std::vector<NamedField>& fields, WriteContext& ctx, Out& out) {
  // A component has a handful of fields: sorted by insertion, which keeps equal names in order.
  for (size_t i = 1; i < fields.size(); ++i)
    for (size_t j = i; j > 0 && std::strcmp(fields[j - 1].name, fields[j].name) > 0; --j) std::swap(fields[j - 1], fields[j]);
  out.BeginObject();
  for (size_t i = 0; i < fields.size(); ++i) {
    // Sorting has put equal names side by side, so skipping an entry whose successor has the same
    // name leaves the last one.
    if (i + 1 < fields.size() && std::strcmp(fields[i].name, fields[i + 1].name) == 0) continue;
    out.Key(fields[i].name);
    WriteValue(*fields[i].field.codec, fields[i].field.value, ctx, out);
  }
  out.EndObject();
}

template <class Out>
void WriteKnownValue(const FieldCodec& codec, const void* value, WriteContext& ctx, Out& out) {
  switch (codec.kind) {
    case FieldKind::Bool: out.Bool(*static_cast<const bool*>(value)); return;
    case FieldKind::Number:
      // Whole numbers avoid the double, which can't hold every 64-bit value. An unsigned field
      // that comes back from whole as -1 is cast to 18446744073709551615.
      if (!codec.integral) out.Number(codec.number(value));
      else if (codec.isSigned) out.Integer(codec.whole(value));
      else out.Unsigned(static_cast<unsigned long long>(codec.whole(value)));
      return;
    case FieldKind::Text: out.String(*static_cast<const std::string*>(value)); return;
    case FieldKind::Floats:
      out.BeginArray();
      for (int i = 0; i < codec.count; ++i) out.Number(static_cast<const float*>(value)[i]);
      out.EndArray();
      return;
    case FieldKind::Colour: {
      const Color& c = *static_cast<const Color*>(value);
      out.BeginArray();
      for (const float channel : {c.r, c.g, c.b, c.a}) out.Number(channel);
      out.EndArray();
      return;
    }
    case FieldKind::Enum: {
      const long long v = codec.whole(value);
      // A value with no name is written as its number, so it is not lost.
      if (v >= 0 && v < codec.count) out.String(codec.names[v]);
      else out.Integer(v);
      return;
    }
    case FieldKind::Ref: {
      const GameObject* target = codec.target(value);
      // Written as null, which ReadRef takes as an empty reference.
      if (!target) return out.Null();
      out.BeginObject();
      out.Key("ref");
      out.String(ObjectPath(*target));
      out.EndObject();
      return;
    }
    case FieldKind::List:
      out.BeginArray();
      for (size_t i = 0, n = codec.size(value); i < n; ++i) WriteValue(*codec.item, codec.at(value, i), ctx, out);
      out.EndArray();
      return;
    case FieldKind::Asset: {
      const void* asset = codec.asset(value);
      // Without an asset store the path can't be looked up, so null is written even if the field
      // is set.
      if (!asset || !ctx.assets) return out.Null();
      out.BeginObject();
      out.Key("asset");
      out.String(ctx.assets->PathOf(asset));
      out.EndObject();
      return;
    }
    case FieldKind::Record: {
      std::vector<NamedField> fields;
      // The visit function takes a mutable object because reading uses it too; the lister only
      // collects addresses, hence the cast.
      ListFields([&](FieldVisitor& v) { codec.visit(const_cast<void*>(value), v); }, fields);
      WriteNamedFields(fields, ctx, out);
      return;
    }
    // A custom kind has to bring its own write function, since here it ends as null.
    case FieldKind::Custom: break;
  }
  out.Null();
}

// A codec with a writer of its own gives its JSON; a known kind is walked in place.
template <class Out>
void WriteValue(const FieldCodec& codec, const void* value, WriteContext& ctx, Out& out) {
  if (codec.write != &WriteKnownField) return out.Value(codec.write(codec, value, ctx));
  WriteKnownValue(codec, value, ctx, out);
}

}  // namespace

Json WriteKnownField(const FieldCodec& codec, const void* value, WriteContext& ctx) {
  JsonTreeWriter out;
  // Calls WriteKnownValue and not WriteValue: a codec whose own writer delegates here would be
  // sent back to that writer without end.
  WriteKnownValue(codec, value, ctx, out);
  return out.Take();
}

namespace {

class FieldReader final : public FieldVisitor {
 public:
  FieldReader(const Json& j, ReadContext& ctx) : j_(j), ctx_(ctx) {}
  void Visit(const char* name, FieldRef field) override {
    auto it = j_.find(name);
    // For a required field null counts as missing. An optional one that is absent returns below
    // and keeps the value it already had.
    if (field.required && (it == j_.end() || it->is_null()))
      ctx_.Fail("missing the required field \"" + std::string(name) + "\"");
    if (it == j_.end()) return;
    // Remembered by address, which is stable because the object is not changed while it is read.
    // ReadFields later asks about the same members.
    read_.push_back(&*it);
    ctx_.At(name, [&] { field.codec->read(*field.codec, *it, field.value, ctx_); });
  }
  bool Read(const Json& member) const { return std::find(read_.begin(), read_.end(), &member) != read_.end(); }

 private:
  const Json& j_;
  ReadContext& ctx_;
  std::vector<const Json*> read_;  // the members a declared field took
};

class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(WriteContext& ctx) : ctx_(ctx) {}
  // A name visited twice keeps the later value, in line with WriteNamedFields.
  void Visit(const char* name, FieldRef field) override { out[name] = field.codec->write(*field.codec, field.value, ctx_); }
  Json out = Json::object();

 private:
  WriteContext& ctx_;
};

}  // namespace

void ReadFields(const Json& j, const std::function<void(FieldVisitor&)>& visit, ReadContext& ctx,
                std::initializer_list<std::string_view> skip) {
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonTypeName(j));
  FieldReader reader(j, ctx);
  // The declared fields are read before unknown names are looked for, so a failure can leave the
  // target partly filled.
  visit(reader);
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (reader.Read(*it)) continue;
    bool skipped = false;
    for (auto s : skip) skipped |= s == it.key();
    if (skipped) continue;
    // The declared names are gathered only once an unknown one is found, so a correct file does
    // not pay for the suggestion.
    std::vector<NamedField> fields;
    ListFields(visit, fields);
    std::set<std::string> declared;
    for (const NamedField& f : fields) declared.insert(f.name);
    const std::vector<std::string> known(declared.begin(), declared.end());
    ctx.At(it.key(), [&] { ctx.Fail("unknown field \"" + it.key() + "\"" + DidYouMean(it.key(), known)); });
  }
}

Json WriteFields(const std::function<void(FieldVisitor&)>& visit, WriteContext& ctx) {
  FieldWriter writer(ctx);
  visit(writer);
  return writer.out;
}

void ListFields(const std::function<void(FieldVisitor&)>& visit, std::vector<NamedField>& out) {
  // Cleared first, so a caller can reuse one vector for many objects.
  out.clear();
  FieldLister lister(out);
  visit(lister);
}

void WriteFieldsText(std::vector<NamedField>& fields, WriteContext& ctx, JsonWriter& out) {
  // Sorts the caller's list in place, so its order is by name afterwards.
  WriteNamedFields(fields, ctx, out);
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
  // Asset files may carry a "type" member that the asset does not declare, so it is exempt from
  // the unknown-field check.
  ReadFields(j, visit, ctx, {"type"});
}

}  // namespace rw
