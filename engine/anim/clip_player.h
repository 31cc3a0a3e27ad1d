#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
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

  // What a curve writes, read from its property name once at Bind.
  enum class Channel : uint8_t { Position, Euler, Scale, Active, SpriteColor, GraphicColor, None };
  struct CurveTarget {
    Ref<Transform> transform;
    Channel channel = Channel::None;
    char axis = 'x';     // x, y or z; r, g, b or a for colours
    int euler = -1;      // its transform's slot in eulers_
  };
  struct WrittenEuler {
    const Transform* transform;
    bool known = false;
    glm::vec3 euler{0};
    glm::quat written{1, 0, 0, 0};
    // TurnYX of the x and y last written, kept: most rigs turn their parts about z alone.
    bool turnKnown = false;
    float turnX = 0, turnY = 0;
    glm::quat turnYX{1, 0, 0, 0};
  };
  static CurveTarget Target(Transform* t, const std::string& property);
  void Apply(Transform& t, const CurveTarget& target, float value);
  static const glm::quat& HeldTurn(WrittenEuler& kept, const glm::vec3& euler);

  std::vector<WrittenEuler> eulers_;  // one per transform turned by a curve
  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  std::vector<CurveTarget> curveTargets_;
  std::vector<Ref<Transform>> spriteTargets_;
  float time_ = 0;
  bool fresh_ = true;
};

}  // namespace rw
