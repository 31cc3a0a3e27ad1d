#pragma once
#include <box2d/b2_math.h>

#include <glm/vec2.hpp>

namespace rw {

// Our vectors and Box2D's are both two floats.
inline b2Vec2 B2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 Glm(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace rw
