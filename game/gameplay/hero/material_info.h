#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace rw {

class Material;
class Sprite;

// The look of a level block in one theme (an asset Geometry reads).
struct MaterialInfo {
  std::shared_ptr<Material> top;
  std::vector<std::string> topColorInfo;
  std::shared_ptr<Material> bottom;
  std::vector<std::string> bottomColorInfo;
  std::shared_ptr<Material> left;
  std::vector<std::string> leftColorInfo;
  std::shared_ptr<Material> right;
  std::vector<std::string> rightColorInfo;
  std::shared_ptr<Sprite> bg;
  std::vector<std::shared_ptr<Sprite>> bgArray;

  void Fields(FieldVisitor& v);
};

}  // namespace rw
