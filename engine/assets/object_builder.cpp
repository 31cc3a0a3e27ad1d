/*
 * Turns JSON object descriptions into live game objects in the world. Build creates an object, or
 * instantiates a template through BuildTemplate, which calls Build again on the template's own
 * JSON; Apply then lays the description's keys over the result and recurses into components and
 * children. References met on the way collect in fixups_, since their targets may not exist yet,
 * and ResolveRefs binds them at the end. BuildScene runs that whole sequence, while Build alone
 * leaves references pending. Root objects are remembered in built_ so that DestroyBuilt can remove
 * them.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <set>

#include "engine/assets/spelling.h"
#include "engine/core/world.h"

namespace rw {
namespace {

// Stops a template that includes itself, directly or through others, from recursing without end;
// the seventeenth nested level throws.
constexpr int kMaxTemplateDepth = 16;
constexpr int kMaxHierarchyDepth = 64;  // objects inside objects; the sim's dump and teardown recurse this deep
// CheckObjectKeys rejects whatever is not listed here, so a new key read by Apply must be added
// too.
const std::set<std::string, std::less<>> kObjectKeys{"name",     "tag",   "layer",      "active",   "position",
                                                     "rotation", "scale", "template",   "components", "children"};

// `fill` is the z of a two-element array. With scale (fill 1), 2 gives (2, 2, 2) and [2, 3] gives
// (2, 3, 1); with rotation (numberIsZ), 90 gives (0, 0, 90), a turn in the plane.
glm::vec3 ReadVec3OrNumber(const Json& j, ReadContext& ctx, bool numberIsZ, float fill) {
  if (j.is_number()) {
    const auto v = static_cast<float>(ReadAuthoredNumber(j, ctx));
    return numberIsZ ? glm::vec3(0, 0, v) : glm::vec3(v);
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    ctx.Fail("expected [x, y] or [x, y, z], got " + JsonExcerpt(j));
  glm::vec3 out(fill);
  for (size_t i = 0; i < j.size(); ++i) out[static_cast<int>(i)] = static_cast<float>(ReadAuthoredNumber(j[i], ctx));
  return out;
}

// `d` must already be known to be an object, because iterator keys exist for objects alone. The
// error is raised inside At so that its pointer ends at the offending key.
void CheckObjectKeys(const Json& d, ReadContext& ctx) {
  static const std::vector<std::string> known(kObjectKeys.begin(), kObjectKeys.end());
  for (auto it = d.begin(); it != d.end(); ++it)
    if (!kObjectKeys.contains(it.key()))
      ctx.At(it.key(), [&] { ctx.Fail("unknown key \"" + it.key() + "\"" + DidYouMean(it.key(), known)); });
}

// Counts `t` itself and its ancestors; null, the parent of a root, gives 0.
int DepthOf(const Transform* t) {
  int depth = 0;
  for (; t; t = t->parent()) ++depth;
  return depth;
}

}  // namespace

GameObject& ObjectBuilder::Build(const Json& d, Transform* parent, const std::string& file, const std::string& pointer) {
  ReadContext ctx{assets_, file, pointer, nullptr, &fixups_};
  if (!d.is_object()) ctx.Fail("expected an object description, got " + JsonTypeName(d));
  // Set before the object exists, so that errors raised while it is being created can already name
  // it.
  if (auto name = d.find("name"); name != d.end() && name->is_string())
    ctx.object = (parent ? ObjectPath(parent->gameObject()) + "/" : "") + name->get<std::string>();
  // Tested before anything is created: a parent at depth 64 is accepted as an object but may not
  // take a child.
  if (DepthOf(parent) >= kMaxHierarchyDepth)
    ctx.Fail("children nested deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
  CheckObjectKeys(d, ctx);
  GameObject* go = nullptr;
  bool fromTemplate = false;
  if (auto t = d.find("template"); t != d.end()) {
    if (!t->is_string()) ctx.At("template", [&] { ctx.Fail("expected a template path, got " + JsonExcerpt(*t)); });
    ctx.At("template", [&] {
      try {
        go = &BuildTemplate(t->get<std::string>(), parent);
      } catch (const AssetError&) {
        // An AssetError already says where in the template it arose, so it passes unchanged; other
        // exceptions get this file and the "/template" pointer.
        throw;
      } catch (const std::exception& e) {
        ctx.Fail(e.what());
      }
    });
    fromTemplate = true;
  } else {
    go = &assets_.world().CreateObject(d.value("name", "GameObject"), parent);
    // The template branch needs no such line: the nested Build receives the same null parent and
    // records the root itself.
    if (!parent) built_.emplace_back(*go);
  }
  // An object that takes its name from the template has a path only once the template is built.
  if (fromTemplate && !d.contains("name")) ctx.object = ObjectPath(*go);
  Apply(*go, d, ctx, fromTemplate);
  return *go;
}

GameObject& ObjectBuilder::BuildTemplate(const std::string& path, Transform* parent) {
  if (++depth_ > kMaxTemplateDepth) throw AssetError(path, "", "templates nest too deep (a template includes itself?)");
  const Json& d = assets_.ReadJson(path);
  std::string file = path;
  // "crate" becomes "crate.json". The same spelling goes to Build and to the comparison below,
  // which picks out this template's fixups by file.
  if (!HasExtension(file)) file += ".json";
  // Fixups from this index on were added while building this template. Those of a nested template
  // already have a scope and keep it; overrides written by the template's user are read after this
  // returns, so they stay relative to the user's file.
  const size_t before = fixups_.size();
  GameObject& go = Build(d, parent, file, "");
  // A template's own references are relative to its root.
  for (size_t i = before; i < fixups_.size(); ++i)
    if (fixups_[i].file == file && !fixups_[i].scope) fixups_[i].scope = &go;
  --depth_;
  return go;
}

// An absent key leaves the object's current value alone, which is what lets a short description
// override parts of a template.
void ObjectBuilder::Apply(GameObject& go, const Json& d, ReadContext& ctx, bool fromTemplate) {
  const ProjectSettings& project = assets_.world().project();
  if (auto it = d.find("name"); it != d.end()) {
    if (!it->is_string()) ctx.At("name", [&] { ctx.Fail("expected a text, got " + JsonExcerpt(*it)); });
    go.name = it->get<std::string>();
  }
  if (auto it = d.find("tag"); it != d.end()) {
    ctx.At("tag", [&] {
      if (!it->is_string()) ctx.Fail("expected a tag name, got " + JsonExcerpt(*it));
      if (!project.HasTag(it->get<std::string>()))
        ctx.Fail("unknown tag " + JsonExcerpt(*it) + " (see project.json)" + DidYouMean(it->get<std::string>(), project.tags));
      go.tag = it->get<std::string>();
    });
  }
  if (auto it = d.find("layer"); it != d.end()) {
    ctx.At("layer", [&] {
      // A layer is accepted as an index within the project's list or as a name; LayerIndex is
      // negative for a name it does not know.
      if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < static_cast<int>(project.layers.size()))
        go.layer = it->get<int>();
      else if (it->is_string() && project.LayerIndex(it->get<std::string>()) >= 0)
        go.layer = project.LayerIndex(it->get<std::string>());
      else
        ctx.Fail("unknown layer " + JsonExcerpt(*it) + " (see project.json)" +
                 (it->is_string() ? DidYouMean(it->get<std::string>(), project.layers) : ""));
    });
  }
  Transform& t = go.transform();
  if (auto it = d.find("position"); it != d.end())
    ctx.At("position", [&] { t.SetLocalPosition(ReadVec3OrNumber(*it, ctx, false, 0)); });
  if (auto it = d.find("rotation"); it != d.end())
    ctx.At("rotation", [&] { t.SetLocalEulerAngles(ReadVec3OrNumber(*it, ctx, true, 0)); });
  if (auto it = d.find("scale"); it != d.end())
    ctx.At("scale", [&] { t.SetLocalScale(ReadVec3OrNumber(*it, ctx, false, 1)); });
  if (auto it = d.find("components"); it != d.end()) ctx.At("components", [&] { ApplyComponents(go, *it, ctx); });
  if (auto it = d.find("children"); it != d.end())
    ctx.At("children", [&] { ApplyChildren(go, *it, ctx, fromTemplate); });
  // Comes last, so the object keeps its previous active state while components and children are
  // being added.
  if (auto it = d.find("active"); it != d.end()) {
    ctx.At("active", [&] {
      if (!it->is_boolean()) ctx.Fail("expected true or false, got " + JsonExcerpt(*it));
      go.SetActive(it->get<bool>());
    });
  }
}

// Entries pair with existing components by type, in order, and each component is taken at most
// once. If a template has two components of one type and the list has three, the first two entries
// override them and the third attaches a new one.
void ObjectBuilder::ApplyComponents(GameObject& go, const Json& list, ReadContext& ctx) {
  if (!list.is_array()) ctx.Fail("expected an array of components, got " + JsonTypeName(list));
  std::vector<const Component*> overridden;
  for (size_t i = 0; i < list.size(); ++i) {
    ctx.At(std::to_string(i), [&] {
      const Json& c = list[i];
      const auto typeKey = c.find("type");
      if (typeKey == c.end() || !typeKey->is_string())
        ctx.Fail("expected {\"type\": \"ComponentName\", ...}, got " + JsonExcerpt(c));
      const std::string& type = typeKey->get_ref<const std::string&>();
      Component* target = nullptr;
      for (auto& existing : go.components())
        if (TypeRegistry::NameOf(*existing) == type &&
            std::find(overridden.begin(), overridden.end(), existing.get()) == overridden.end()) {
          target = existing.get();
          break;
        }
      if (!target) {
        auto made = TypeRegistry::Create(type);
        if (!made)
          ctx.At("type", [&] { ctx.Fail("unknown component type \"" + type + "\"" + DidYouMean(type, TypeRegistry::Names())); });
        target = &go.Attach(std::move(made));
      }
      // Newly attached components are recorded as well; otherwise a second entry of the same type
      // would overwrite the first instead of adding another.
      overridden.push_back(target);
      // "type" and "enabled" are handled here rather than declared by the component, so they must
      // be skipped or they would count as unknown keys.
      ReadFields(c, [&](FieldVisitor& v) { target->Fields(v); }, ctx, {"type", "enabled"});
      if (auto e = c.find("enabled"); e != c.end()) {
        ctx.At("enabled", [&] {
          auto* behaviour = dynamic_cast<Behaviour*>(target);
          if (!behaviour || !e->is_boolean()) ctx.Fail("expected true or false on a behaviour");
          behaviour->SetEnabled(e->get<bool>());
        });
      }
    });
  }
}

void ObjectBuilder::ApplyChildren(GameObject& go, const Json& list, ReadContext& ctx, bool fromTemplate) {
  if (!list.is_array()) ctx.Fail("expected an array of children, got " + JsonTypeName(list));
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& child = list[i];
    // `ctx` already points at "/children", so the third child gets ".../children/2".
    const std::string pointer = ctx.pointer + "/" + std::to_string(i);
    // A child with its own "template" is built as a new object even if its name matches an
    // existing part.
    const bool mayOverride = fromTemplate && child.is_object() && child.contains("name") &&
                             child["name"].is_string() && !child.contains("template");
    const std::string name = mayOverride ? child["name"].get<std::string>() : "";
    // A path ("Hips/LegL") reaches a deeper part of the template and names nothing new.
    const bool isPath = name.find('/') != std::string::npos;
    Transform* existing = mayOverride ? go.transform().Find(name) : nullptr;
    // A plain name that matches nothing adds a new child; an unmatched path goes on to the error
    // below.
    if (!existing && !isPath) {
      Build(child, &go.transform(), ctx.file, pointer);
      continue;
    }
    ReadContext childCtx{assets_, ctx.file, pointer, ctx.scope, &fixups_, ObjectPath(go) + "/" + name};
    if (!existing) childCtx.At("name", [&] { childCtx.Fail("the template has no part at " + JsonExcerpt(child["name"])); });
    // Overrides bypass Build, so its key check has to be repeated here.
    CheckObjectKeys(child, childCtx);
    if (!isPath) {
      Apply(existing->gameObject(), child, childCtx, true);
      continue;
    }
    // Apply would rename the part to the whole path, "Hips/LegL" instead of "LegL", so the name is
    // dropped from a copy.
    Json overrides = child;
    overrides.erase("name");
    Apply(existing->gameObject(), overrides, childCtx, true);
  }
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const Json& objects, const std::string& file) {
  std::vector<GameObject*> roots;
  for (size_t i = 0; i < objects.size(); ++i) roots.push_back(&Build(objects[i], nullptr, file, "/objects/" + std::to_string(i)));
  // Waits until all roots exist, so an object may refer to one listed after it.
  ResolveRefs(roots);
  return roots;
}

void ObjectBuilder::ResolveRefs(const std::vector<GameObject*>& sceneRoots) {
  for (RefFixup& fix : fixups_) {
    GameObject* target = nullptr;
    if (fix.scope) {
      if (fix.path.empty() || fix.path == ".") target = fix.scope;
      else if (Transform* t = fix.scope->transform().Find(fix.path)) target = &t->gameObject();
    } else {
      // "Player/Arm/Hand" looks for a root named "Player" and then "Arm/Hand" beneath it. Without
      // a slash, `first` is the whole path.
      const size_t slash = fix.path.find('/');
      const std::string first = fix.path.substr(0, slash);
      for (GameObject* root : sceneRoots) {
        if (root->name != first) continue;
        if (slash == std::string::npos) target = root;
        else if (Transform* t = root->transform().Find(fix.path.substr(slash + 1))) target = &t->gameObject();
        // When roots share a name, the search moves on until one of them contains the rest of the
        // path.
        if (target) break;
      }
    }
    if (!target) throw AssetError(fix.file, fix.pointer, "no object at \"" + fix.path + "\"", fix.object);
    // The object was found, but assign returns false when it carries no component that fits the
    // field.
    if (!fix.assign(*target, fix.component))
      throw AssetError(fix.file, fix.pointer,
                       "\"" + fix.path + "\" has no " + (fix.component.empty() ? "component of the expected type" : fix.component),
                       fix.object);
  }
  fixups_.clear();
}

// An entry that no longer refers to an object is skipped, and clearing the list makes a repeated
// call harmless.
void ObjectBuilder::DestroyBuilt() {
  for (auto& ref : built_)
    if (ref) assets_.world().Destroy(*ref);
  built_.clear();
}

}  // namespace rw
