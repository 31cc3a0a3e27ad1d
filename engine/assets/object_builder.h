#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/codecs.h"

namespace rw {

// Builds objects from authored descriptions (scene files, templates):
//   { "name", "tag", "layer", "active", "position", "rotation", "scale",
//     "template", "components": [ { "type": ..., fields... } ], "children": [ ... ] }
// A description with a "template" starts from a copy of it; its keys then override the copy:
// components by type, children by name. References resolve after everything is built.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(Assets& assets) : assets_(assets) {}

  GameObject& Build(const Json& description, Transform* parent, const std::string& file, const std::string& pointer);
  GameObject& BuildTemplate(const std::string& path, Transform* parent);
  // A scene file's "objects", as roots, with their references resolved.
  std::vector<GameObject*> BuildScene(const Json& objects, const std::string& file);
  // Scene-wide paths start at one of `sceneRoots`; template paths start at the template's root.
  void ResolveRefs(const std::vector<GameObject*>& sceneRoots);
  // Destroys everything built so far (after an error).
  void DestroyBuilt();

 private:
  void Apply(GameObject& go, const Json& d, ReadContext& ctx, bool fromTemplate);
  void ApplyComponents(GameObject& go, const Json& list, ReadContext& ctx);
  void ApplyChildren(GameObject& go, const Json& list, ReadContext& ctx, bool fromTemplate);

  Assets& assets_;
  std::vector<RefFixup> fixups_;
  std::vector<Ref<GameObject>> built_;
  int depth_ = 0;
};

}  // namespace rw
