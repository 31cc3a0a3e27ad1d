#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rw {

// What is left for a moment when its object breaks: a burst of shards in `color` and a puff of
// dust, made from the `debris` template where the object stood.
class BreakEffect : public Behaviour {
 public:
  static constexpr float kDebrisSeconds = 1.5f;  // longer than any particle of the template lives

  std::string debris = "templates/effects/BreakDebris";
  Color color{0.55f, 0.4f, 0.25f, 1};
  glm::vec2 offset{0, 0};  // from the object's origin to the middle of its picture

  void Fields(FieldVisitor& v) override;

  // Destroys `object`, leaving its debris when it has a BreakEffect.
  static void Break(GameObject& object);
};

}  // namespace rw
