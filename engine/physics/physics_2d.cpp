/*
 * Answers ray, circle and point queries against a world's Box2D scene. PhysicsScene supplies the
 * Box2D world, the filter that accepts or rejects a fixture, and the way back from a fixture to
 * its collider. Casts collect raw hits in Ray or Sweep, then reduce them to the nearest one or to
 * one per collider. Overlap queries take candidates from QueryBox and confirm each with an exact
 * test. The raw hits hold plain fixture pointers, so they are turned into records before the call
 * returns.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/box2d_vectors.h"
#include "engine/physics/internal/collider_fixtures.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/physics_scene.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {
namespace {

// Casts without an end stop here, far outside any level.
constexpr float kFar = 1e4f;

// Adapts a callable to Box2D's query callback. The callable returns true to go on to the next
// fixture and false to end the query.
template <class F>
struct Query final : b2QueryCallback {
  explicit Query(F f) : report(std::move(f)) {}
  bool ReportFixture(b2Fixture* fixture) override { return report(*fixture); }
  F report;
};

// Box2D compares the box with its enlarged broad-phase boxes, so a reported fixture is only a
// candidate and f must test it exactly. Candidates come in tree order, not by distance, and a
// fixture with several children can be reported more than once.
template <class F>
void QueryBox(b2World& world, b2Vec2 lower, b2Vec2 upper, F f) {
  Query<F> query(std::move(f));
  b2AABB box;
  box.lowerBound = lower;
  box.upperBound = upper;
  world.QueryAABB(&query, box);
}

// The fixture's record may have no body, or a body without a Rigidbody2D; in both cases the
// rigidbody stays null and the transform comes from the collider.
RaycastHit2D MakeHit(const b2Fixture& fixture, glm::vec2 point, glm::vec2 normal, float distance, float fraction,
                     glm::vec2 centroid) {
  const ColliderFixtures& cf = PhysicsScene::FixturesOf(fixture);
  RaycastHit2D hit;
  hit.collider = cf.collider;
  Rigidbody2D* body = cf.body ? cf.body->rigidbody : nullptr;
  hit.rigidbody = body;
  hit.transform = body ? body->transform() : cf.collider->transform();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.fraction = fraction;
  hit.centroid = centroid;
  return hit;
}

// Vectors too short to normalise give zero instead of a division by nearly nothing. Callers read
// zero as "no direction" and then test only the starting place.
glm::vec2 Direction(glm::vec2 d) {
  const float length = glm::length(d);
  return length > 1e-12f ? d / length : glm::vec2(0);
}

// A negative distance becomes 0. Infinity has to become finite because the end point and the hit
// distances are computed by multiplying with it.
float Reach(float distance) { return std::isinf(distance) ? kFar : std::max(distance, 0.f); }

// Only child 0 of the given shape is tested, so it must be a single-child shape such as a circle.
// The fixture may have many children, and the cheap box comparison spares most far ones the exact
// distance test.
bool OverlapsAny(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& at) {
  b2AABB box;
  shape.ComputeAABB(&box, at, 0);
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    b2AABB other;
    fixture.GetShape()->ComputeAABB(&other, fixture.GetBody()->GetTransform(), child);
    if (b2TestOverlap(box, other) &&
        b2TestOverlap(&shape, 0, fixture.GetShape(), child, at, fixture.GetBody()->GetTransform()))
      return true;
  }
  return false;
}

// A hit before it becomes a record: one per collider is kept, the nearest.
struct RawHit {
  const b2Fixture* fixture;
  glm::vec2 point, normal;
  float distance, fraction;
  glm::vec2 centroid;
};

// The hit a sort by distance would put first (the earliest of equals), without the sort.
RaycastHit2D Nearest(const std::vector<RawHit>& raw) {
  const RawHit* best = nullptr;
  for (const RawHit& h : raw)
    if (!best || h.distance < best->distance) best = &h;
  // The default record has a null collider, so it converts to false.
  if (!best) return {};
  return MakeHit(*best->fixture, best->point, best->normal, best->distance, best->fraction, best->centroid);
}

// Sorts the caller's list in place, after which the first hit seen for a collider is its nearest.
// Hits on A at 3, B at 1 and A at 2 give B at 1, then A at 2. The stable sort keeps gathering
// order among equal distances.
std::vector<RaycastHit2D> NearestPerCollider(std::vector<RawHit>& raw) {
  std::stable_sort(raw.begin(), raw.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  std::vector<RaycastHit2D> hits;
  std::vector<const Collider2D*> seen;
  for (const RawHit& h : raw) {
    const Collider2D* c = PhysicsScene::FixturesOf(*h.fixture).collider;
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    hits.push_back(MakeHit(*h.fixture, h.point, h.normal, h.distance, h.fraction, h.centroid));
  }
  return hits;
}

struct RayCollector final : b2RayCastCallback {
  RayCollector(PhysicsScene& s, uint64_t m, bool a) : scene(s), mask(m), all(a) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // -1 tells Box2D to ignore this fixture and leave the ray's length as it was.
    if (!scene.Accepts(*fixture, mask)) return -1;
    hits.push_back({fixture, {point.x, point.y}, {normal.x, normal.y}, fraction});
    // Returning 1 keeps the full ray, so every fixture along it is reported. Returning the
    // fraction clips the ray there, so later reports can only be nearer, but the list may still
    // hold several hits and the caller must pick.
    return all ? 1 : fraction;
  }
  struct Hit {
    b2Fixture* fixture;
    glm::vec2 point, normal;
    float fraction;
  };
  PhysicsScene& scene;
  uint64_t mask;
  bool all;
  std::vector<Hit> hits;
};

// With all unset, this may return several candidates for Nearest to choose from; with it set, a
// collider can appear once for each of its fixtures.
std::vector<RawHit> Ray(World& world, glm::vec2 origin, glm::vec2 direction, float distance, uint64_t mask, bool all) {
  PhysicsScene& scene = PhysicsScene::Of(world);
  const glm::vec2 d = Direction(direction);
  const float reach = Reach(distance);
  std::vector<RawHit> hits;
  // Box2D's ray cast reports no hit for a solid shape that contains the origin, so those are found
  // by a point test. The small pad only gives the query box some area; TestPoint decides.
  if (world.project().queriesStartInColliders) {
    const b2Vec2 p = B2(origin), pad(b2_linearSlop, b2_linearSlop);
    QueryBox(scene.box2d(), p - pad, p + pad, [&](b2Fixture& f) {
      if (!scene.Accepts(f, mask) || !f.TestPoint(p)) return true;
      hits.push_back({&f, origin, -d, 0, 0, origin});
      // One containing collider is enough for a single cast, since nothing can be nearer than
      // distance 0.
      return all;
    });
    if (!all && !hits.empty()) return hits;
  }
  // Box2D asserts on a ray of zero length, so that case ends with the point test above.
  if (reach > 0 && d != glm::vec2(0)) {
    RayCollector collector(scene, mask, all);
    const glm::vec2 end = origin + d * reach;
    scene.box2d().RayCast(&collector, B2(origin), B2(end));
    for (auto& h : collector.hits) hits.push_back({h.fixture, h.point, h.normal, h.fraction * reach, h.fraction, h.point});
  }
  return hits;
}

std::vector<RawHit> Sweep(World& world, glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                          uint64_t mask) {
  PhysicsScene& scene = PhysicsScene::Of(world);
  const glm::vec2 d = Direction(direction);
  // Without a direction the sweep shrinks to an overlap test at the origin, even when the distance
  // is infinite.
  const float reach = d == glm::vec2(0) ? 0 : Reach(distance);
  const glm::vec2 end = origin + d * reach;
  b2CircleShape circle;
  circle.m_radius = std::max(radius, b2_linearSlop);
  const b2Transform start(B2(origin), b2Rot(0));
  const bool startInside = world.project().queriesStartInColliders;
  std::vector<RawHit> hits;
  const b2Vec2 pad(circle.m_radius, circle.m_radius);
  // The box spans the circle at both ends of the path, so it covers everything in between.
  QueryBox(scene.box2d(), B2(glm::min(origin, end)) - pad, B2(glm::max(origin, end)) + pad, [&](b2Fixture& f) {
    if (!scene.Accepts(f, mask)) return true;
    // Box2D's shape cast reports nothing for shapes it starts in: test that first.
    if (OverlapsAny(f, circle, start)) {
      // With the setting off, a collider touched at the start is left out of the sweep altogether
      // rather than reported farther along.
      if (startInside) hits.push_back({&f, origin, -d, 0, 0, origin});
      return true;
    }
    if (reach <= 0) return true;
    for (int child = 0; child < f.GetShape()->GetChildCount(); ++child) {
      b2ShapeCastInput input;
      input.proxyA.Set(f.GetShape(), child);
      input.proxyB.Set(&circle, 0);
      input.transformA = f.GetBody()->GetTransform();
      input.transformB = start;
      input.translationB = B2(d * reach);
      b2ShapeCastOutput output;
      // lambda is the part of the translation covered at contact. With a reach of 10 and lambda
      // 0.25, the circle travelled 2.5 and its centre is 2.5 along d from the origin.
      if (!b2ShapeCast(&output, &input) || output.lambda > 1) continue;
      const float travelled = output.lambda * reach;
      hits.push_back({&f, {output.point.x, output.point.y}, {output.normal.x, output.normal.y}, travelled,
                      output.lambda, origin + d * travelled});
    }
    return true;
  });
  return hits;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(World& world, glm::vec2 origin, glm::vec2 direction, float distance, uint64_t mask) {
  return Nearest(Ray(world, origin, direction, distance, mask, false));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(World& world, glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint64_t mask) {
  auto hits = Ray(world, origin, direction, distance, mask, true);
  return NearestPerCollider(hits);
}

RaycastHit2D Physics2D::CircleCast(World& world, glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   uint64_t mask) {
  return Nearest(Sweep(world, origin, radius, direction, distance, mask));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(World& world, glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance, uint64_t mask) {
  auto hits = Sweep(world, origin, radius, direction, distance, mask);
  return NearestPerCollider(hits);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(World& world, glm::vec2 center, float radius, uint64_t mask) {
  PhysicsScene& scene = PhysicsScene::Of(world);
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  const b2Transform at(B2(center), b2Rot(0));
  const b2Vec2 pad(circle.m_radius, circle.m_radius);
  std::vector<Collider2D*> found;
  QueryBox(scene.box2d(), B2(center) - pad, B2(center) + pad, [&](b2Fixture& f) {
    Collider2D* c = PhysicsScene::FixturesOf(f).collider;
    // The exact test comes last because it costs most. Only colliders already found are skipped,
    // so one whose first fixture misses still gets its other fixtures tested.
    if (scene.Accepts(f, mask) && std::find(found.begin(), found.end(), c) == found.end() && OverlapsAny(f, circle, at))
      found.push_back(c);
    return true;
  });
  return found;
}

// Returns the first match in tree order, which need not be the one nearest to the centre.
Collider2D* Physics2D::OverlapCircle(World& world, glm::vec2 center, float radius, uint64_t mask) {
  PhysicsScene& scene = PhysicsScene::Of(world);
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  const b2Transform at(B2(center), b2Rot(0));
  const b2Vec2 pad(circle.m_radius, circle.m_radius);
  Collider2D* found = nullptr;
  QueryBox(scene.box2d(), B2(center) - pad, B2(center) + pad, [&](b2Fixture& f) {
    if (!scene.Accepts(f, mask) || !OverlapsAny(f, circle, at)) return true;
    found = PhysicsScene::FixturesOf(f).collider;
    return false;
  });
  return found;
}

// Edge and chain shapes have no inside, so Box2D's point test never matches them.
Collider2D* Physics2D::OverlapPoint(World& world, glm::vec2 point, uint64_t mask) {
  PhysicsScene& scene = PhysicsScene::Of(world);
  const b2Vec2 p = B2(point), pad(b2_linearSlop, b2_linearSlop);
  Collider2D* found = nullptr;
  QueryBox(scene.box2d(), p - pad, p + pad, [&](b2Fixture& f) {
    if (!scene.Accepts(f, mask) || !f.TestPoint(p)) return true;
    found = PhysicsScene::FixturesOf(f).collider;
    return false;
  });
  return found;
}

void Physics2D::SyncTransforms(World& world) { PhysicsScene::Of(world).SyncAllFromTransforms(); }

glm::vec2 Physics2D::gravity(World& world) {
  const b2Vec2 g = PhysicsScene::Of(world).box2d().GetGravity();
  return {g.x, g.y};
}

// Box2D only stores the vector; bodies that are asleep stay at rest until something wakes them.
void Physics2D::SetGravity(World& world, glm::vec2 gravity) { PhysicsScene::Of(world).box2d().SetGravity(B2(gravity)); }

}  // namespace rw
