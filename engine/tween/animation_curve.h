#pragma once
#include <vector>

#include "engine/core/fields.h"

namespace rw {

// One key of a curve; tangents are slopes (value per unit of time). An infinite tangent holds
// the value constant up to the next key.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// Authored as [time, value], [time, value, inTangent, outTangent] or
// {"time": .., "value": .., "inTangent": .., "outTangent": ..}.
template <>
struct Codec<Keyframe>;

// A curve of cubic Hermite segments between keys kept in time order; it holds the first and
// last values outside the keys' span.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  // Adds a key in time order and returns its index; a key at the same time is replaced.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void MoveKey(int index, Keyframe key);
  void RemoveKey(int index);
  // Sets key `index`'s in and out slopes to a blend of its two neighbouring segments' slopes:
  // weight 0 takes their mean, -1 the left segment's, +1 the right one's. An end key takes the
  // slope of its one segment.
  void SmoothTangents(int index, float weight);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_.at(index); }

  void Fields(FieldVisitor& v);

 private:
  void Sort();

  std::vector<Keyframe> keys_;
};

}  // namespace rw
