/*
 * Maps a collider's points into its body's frame and creates one Box2D fixture for each shape that
 * is large enough. Polygon, Circle and Edge each map their input with Map, drop degenerate results
 * without an error, and hand the rest to Add. Add needs the target's body to exist already, and it
 * lists each new fixture in the target.
 */
#include "engine/physics/internal/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/collider_fixtures.h"
#include "engine/physics/internal/physics_body.h"

namespace rw {
namespace {

constexpr float kWeld = 0.5f * b2_linearSlop;

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull Box2D would build, or fewer than 3 points when it would reject the polygon.
std::vector<b2Vec2> Hull(std::vector<b2Vec2> points) {
  std::vector<b2Vec2> welded;
  // Near-duplicates collapse onto the first point seen, so tiny edges never reach the hull.
  for (const b2Vec2& p : points)
    if (std::none_of(welded.begin(), welded.end(), [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < kWeld * kWeld; }))
      welded.push_back(p);
  if (welded.size() < 3) return {};
  // Sorting by x, then y, lets the two loops below build the lower chain left to right and the
  // upper chain back again, counter-clockwise.
  std::sort(welded.begin(), welded.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<b2Vec2> hull(2 * welded.size());
  size_t k = 0;
  for (size_t i = 0; i < welded.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
    hull[k++] = welded[i];
  }
  // The bound t stops the upper chain from popping points of the finished lower chain.
  for (size_t i = welded.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
    hull[k++] = welded[i];
  }
  // The walk ends on its starting point, so the last entry is a repeat.
  hull.resize(k - 1);
  // This sum is twice the hull's area.
  float area = 0;
  for (size_t i = 1; i + 1 < hull.size(); ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
  if (hull.size() < 3 || area < 4 * b2_epsilon) return {};
  return hull;
}

}  // namespace

ShapeBuilder::ShapeBuilder(ColliderFixtures& target, const glm::mat3& toBody) : target_(target), toBody_(toBody) {}

b2Vec2 ShapeBuilder::Map(glm::vec2 p) const {
  const glm::vec3 q = toBody_ * glm::vec3(p, 1);
  return {q.x, q.y};
}

void ShapeBuilder::Polygon(std::span<const glm::vec2> points) {
  std::vector<b2Vec2> mapped;
  for (glm::vec2 p : points) mapped.push_back(Map(p));
  // Hull orders the points afresh, so a mirroring transform that flips their winding does no harm.
  const auto hull = Hull(std::move(mapped));
  if (hull.empty() || hull.size() > b2_maxPolygonVertices) return;
  b2PolygonShape shape;
  shape.Set(hull.data(), static_cast<int32>(hull.size()));
  Add(shape);
}

void ShapeBuilder::Circle(glm::vec2 center, float radius) {
  // A circle stays round under non-uniform scale: the larger axis wins.
  const float scale = std::max(glm::length(glm::vec2(toBody_[0])), glm::length(glm::vec2(toBody_[1])));
  b2CircleShape shape;
  shape.m_p = Map(center);
  shape.m_radius = std::abs(radius) * scale;
  if (shape.m_radius < b2_linearSlop) return;
  Add(shape);
}

void ShapeBuilder::Edge(glm::vec2 a, glm::vec2 b) {
  const b2Vec2 ma = Map(a), mb = Map(b);
  if (b2DistanceSquared(ma, mb) < b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape shape;
  shape.SetTwoSided(ma, mb);
  Add(shape);
}

void ShapeBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  // Equal density makes mass follow area; PhysicsScene::ApplyMass brings in the authored mass.
  def.density = 1;
  def.friction = target_.collider->friction();
  def.restitution = target_.collider->bounciness();
  def.isSensor = target_.collider->isTrigger();
  // PhysicsScene::FixturesOf casts this back, so the target must keep its address while the
  // fixture lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&target_);
  target_.fixtures.push_back(target_.body->body->CreateFixture(&def));
}

}  // namespace rw
