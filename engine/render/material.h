#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace rw {

class Sprite;

// Named drawing parameters, a JSON asset:
//   { "shader": "Default", "mainTexture": {"asset": "art/bar.svg"},
//     "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_CutOff": 0.5},
//     "vectors": {"_Center": [0, 0, 0, 0]}, "textureOffsets": {"_Distort": [0.1, 0]} }
// Default: `_Color` tints, `_CutOff` (0..1) shows that fraction of the picture along its longer
// side, the offsets of `_MainTex` and `_Distort` scroll the picture (wrapping).
// CircleMask: covers the drawer's rectangle in `_Color` (default black) except a circle of
// `_Radius` world units around `_Center` (world x, y).
class Material {
 public:
  enum class Shader { Default, CircleMask };

  Shader shader = Shader::Default;
  std::shared_ptr<Sprite> mainTexture;

  Material();
  explicit Material(Shader s);

  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  void SetVector(std::string_view name, glm::vec4 value) { vectors_[std::string(name)] = value; }
  void SetTextureOffset(std::string_view name, glm::vec2 value) { offsets_[std::string(name)] = value; }
  // Missing names read as 0, black or zero, so an effect given only some parameters draws the
  // rest as neutral.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  glm::vec2 GetTextureOffset(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(glm::vec2 o) { SetTextureOffset("_MainTex", o); }

 private:
  friend struct MaterialLoader;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, glm::vec2, std::less<>> offsets_;
};

}  // namespace rw
