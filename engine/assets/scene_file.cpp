/*
 * Fills either read_ with a private parse or kept_ with a pointer into the assets' copy, which
 * must then outlive this object.
 */
#include "engine/assets/scene_file.h"

#include "engine/assets/assets.h"
#include "engine/base/json_reader.h"

namespace rw {

SceneFile::SceneFile(Assets& assets, const std::string& scene) {
  if (IsPath(scene)) {
    where_ = scene;
    read_ = ReadJsonFile(scene, scene);
  } else {
    where_ = "scenes/" + scene + ".json";
    kept_ = &assets.ReadJson(where_);
  }
}

}  // namespace rw
