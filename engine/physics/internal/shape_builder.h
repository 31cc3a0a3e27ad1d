#pragma once
// Private to engine/physics: turns a collider's local geometry into Box2D fixtures on its body.
#include <box2d/box2d.h>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <span>

namespace rw {

struct ColliderFixtures;

class ShapeBuilder {
 public:
  // `toBody` maps the collider object's local 2D space into the body's frame.
  ShapeBuilder(ColliderFixtures& target, const glm::mat3& toBody);

  // A convex polygon of up to 8 points; degenerate ones are skipped.
  void Polygon(std::span<const glm::vec2> points);
  void Circle(glm::vec2 center, float radius);
  void Edge(glm::vec2 a, glm::vec2 b);

 private:
  b2Vec2 Map(glm::vec2 p) const;
  void Add(const b2Shape& shape);

  ColliderFixtures& target_;
  glm::mat3 toBody_;
};

}  // namespace rw
