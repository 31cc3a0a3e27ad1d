/*
 * Runs a table of rays, circle casts and overlaps against one fixed scene and compares each hit's
 * collider, distance and, where given, the first normal. Every case builds a new World, sets the
 * trigger option in its project settings and then places the scene, so cases cannot affect each
 * other. Single hits and lists of hits are both brought to a vector, which lets one loop check
 * them all.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/physics/collider_2d.h"
#include "support/scene.h"

namespace rw::test {
namespace {

struct Expected {
  const char* collider;  // null: no hit
  float distance;
};

struct QueryCase {
  const char* name;
  bool hitTriggers;
  std::function<std::vector<RaycastHit2D>(World&)> query;
  // A single-hit query that misses still has one entry here, with a null collider, because One
  // wraps the empty hit too.
  std::vector<Expected> hits;
  std::optional<glm::vec2> firstNormal;
};

void BuildScene(World& world) {
  StaticBox(world, "Box", {0, 0}, {2, 2});
  StaticBox(world, "Ground", {10, -1.7f}, {4, 1});  // top face 1.2 below (10, 0)
  // The radius is left at the component's default. The ray from y = 3 that expects 2.5 relies on
  // it being 0.5.
  auto& trigger = Place(world, "Trigger", {20, 0}).AddComponent<CircleCollider2D>();
  trigger.SetIsTrigger(true);
  StaticBox(world, "RopeOnly", {30, 0}, {1, 1}, "Rope");
  for (int i = 0; i < 3; ++i) StaticBox(world, "Link" + std::to_string(i), {40.f + i, 0}, {0.2f, 0.5f}, "Rope");
}

std::vector<RaycastHit2D> One(RaycastHit2D hit) { return {hit}; }

TEST(PhysicsQueries, TableOfCases) {
  // Distances are how far the ray's origin or the circle's centre travels: from x = -5 to the box
  // face at -1 is 4, and a circle of radius 0.3 stops 0.9 down when the ground is 1.2 below. A
  // start inside a shape gives distance 0, and for the ray a normal against its direction.
  const QueryCase cases[] = {
      {"ray from inside a box", true,
       [](World& w) { return One(Physics2D::Raycast(w, {0, 0}, {1, 0}, 10)); }, {{"Box", 0}}, glm::vec2(-1, 0)},
      {"ray into the box from outside", true,
       [](World& w) { return One(Physics2D::Raycast(w, {-5, 0}, {1, 0}, 10)); }, {{"Box", 4}}, glm::vec2(-1, 0)},
      {"ray that misses", true,
       [](World& w) { return One(Physics2D::Raycast(w, {0, 5}, {0, 1}, 10)); }, {{nullptr, 0}}, {}},
      {"mask without the only collider", true,
       [](World& w) { return One(Physics2D::Raycast(w, {30, 3}, {0, -1}, 10, LayerMask::GetMask(w, {"Ground"}))); },
       {{nullptr, 0}}, {}},
      {"mask with it", true,
       [](World& w) { return One(Physics2D::Raycast(w, {30, 3}, {0, -1}, 10, LayerMask::GetMask(w, {"Rope"}))); },
       {{"RopeOnly", 2.5f}}, {}},
      {"trigger seen when queries hit triggers", true,
       [](World& w) { return One(Physics2D::Raycast(w, {20, 3}, {0, -1}, 10)); }, {{"Trigger", 2.5f}}, {}},
      {"trigger unseen when they do not", false,
       [](World& w) { return One(Physics2D::Raycast(w, {20, 3}, {0, -1}, 10)); }, {{nullptr, 0}}, {}},
      {"circle cast down onto ground at 1.2", true,
       [](World& w) { return One(Physics2D::CircleCast(w, {10, 0}, 0.3f, {0, -1}, 10)); }, {{"Ground", 0.9f}},
       glm::vec2(0, 1)},
      {"circle cast starting inside", true,
       [](World& w) { return One(Physics2D::CircleCast(w, {10, -1.1f}, 0.3f, {0, -1}, 10)); }, {{"Ground", 0}}, {}},
      {"circle cast all across three links", true,
       [](World& w) {
         // Link0's left face is at 40 - 0.1 = 39.9, so the centre travels 39.9 - 0.3 - 38.5 = 1.1.
         // The other links follow at 1 apart.
         return Physics2D::CircleCastAll(w, {38.5f, 0}, 0.3f, {1, 0}, 5, LayerMask::GetMask(w, {"Rope"}));
       },
       {{"Link0", 1.1f}, {"Link1", 2.1f}, {"Link2", 3.1f}}, glm::vec2(-1, 0)},
      {"overlap circle", true,
       [](World& w) {
         std::vector<RaycastHit2D> out;
         // The circle spans x 40 to 42 and so reaches the outer links' near faces at 40.1 and
         // 41.9. Distance is not set here, and the table expects 0.
         for (Collider2D* c : Physics2D::OverlapCircleAll(w, {41, 0.2f}, 1.0f)) out.push_back({c, nullptr, c->transform()});
         return out;
       },
       {{"Link0", 0}, {"Link1", 0}, {"Link2", 0}}, {}},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world({RW_DATA_DIR});
    ProjectSettings settings = world.project();
    settings.queriesHitTriggers = c.hitTriggers;
    world.SetProject(settings);
    BuildScene(world);
    std::vector<RaycastHit2D> hits = c.query(world);
    // Only the overlap result is sorted. The cast over the links is compared as returned, so its
    // nearest-first order is part of the check.
    if (c.name == std::string("overlap circle"))
      std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.collider->name() < b.collider->name(); });
    // This must stop the test on a mismatch, as the loop indexes both lists by i.
    ASSERT_EQ(hits.size(), c.hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      if (!c.hits[i].collider) {
        EXPECT_FALSE(hits[i]);
        EXPECT_EQ(hits[i].distance, 0);
        continue;
      }
      ASSERT_TRUE(hits[i]) << "hit " << i;
      EXPECT_EQ(hits[i].collider->name(), c.hits[i].collider);
      EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 0.02f) << "hit " << i;
      EXPECT_EQ(hits[i].transform.Get(), &hits[i].collider->transform());
    }
    if (c.firstNormal) {
      EXPECT_NEAR(hits[0].normal.x, c.firstNormal->x, 1e-3f);
      EXPECT_NEAR(hits[0].normal.y, c.firstNormal->y, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace rw::test
