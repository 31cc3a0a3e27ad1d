#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace rw {

class Sprite;

enum class CurveInterpolation { Linear, Constant, Smooth };

// One animated number on a child: `path` from the animated object ("" for itself, "Model/Body"),
// `property` one of localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z,
// SpriteRenderer.color.r|g|b|a, Graphic.color.r|g|b|a (UI images and texts), m_IsActive (> 0.5 is active). Keys are [time, value].
struct PropertyCurve {
  std::string path;
  std::string property;
  std::vector<glm::vec2> keys;
  CurveInterpolation interpolation = CurveInterpolation::Linear;
  // Each key's slope for a smooth curve, worked out once by PrepareSlopes (the loader calls it);
  // without them Evaluate works out the two it needs, to the same bits.
  std::vector<float> slopes;
  void Fields(FieldVisitor& v);
  float Evaluate(float time) const;
  void PrepareSlopes();
};

struct SpriteKey {
  float time = 0;
  std::shared_ptr<Sprite> sprite;
  void Fields(FieldVisitor& v);
};

// Swaps the sprite of the SpriteRenderer at `path`.
struct SpriteCurve {
  std::string path;
  std::vector<SpriteKey> keys;
  void Fields(FieldVisitor& v);
};

// Calls `function` by name (SendMessage on the animated object) when the playhead passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string function;
  void Fields(FieldVisitor& v);
};

// Keyframed changes over `length` seconds, a JSON asset:
//   { "length": 1, "loop": true, "curves": [...], "sprites": [...], "events": [...] }
class AnimationClip {
 public:
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<PropertyCurve> curves;
  std::vector<SpriteCurve> sprites;
  std::vector<AnimationEvent> events;

  void Fields(FieldVisitor& v);
};

}  // namespace rw
