#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace rw {

class AnimationClip;
class GameObject;
class Transform;

// Plays one clip on an object's hierarchy: binds curve paths once, writes sampled values, and
// fires events as the playhead passes them. Shared by Animator states and Animation.
class ClipPlayer {
 public:
  void Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* clip() const { return clip_.get(); }

  // Restarts at time 0; events at time 0 fire on the next Advance.
  void Restart();
  // Moves the playhead by `seconds`, writes the pose and fires the events passed (each once per pass).
  void Advance(float seconds);
  void Sample();
  float time() const { return time_; }
  // Time over length; keeps growing past 1 for a looping clip.
  float normalizedTime() const;
  bool finished() const;

 private:
  void FireEvents(float from, float to, bool includeFrom);

  void Apply(Transform& t, const std::string& property, float value);

  struct WrittenEuler {
    glm::vec3 euler;
    glm::quat written;
  };
  std::unordered_map<const Transform*, WrittenEuler> eulers_;
  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<Ref<Transform>> curveTargets_;
  std::vector<Ref<Transform>> spriteTargets_;
  float time_ = 0;
  bool fresh_ = true;
};

}  // namespace rw
