// 20 ropes of 50 links on hinges, through the engine and through raw Box2D on the same setup,
// and the cutter's circle sweep across them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/internal/physics_scene.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {
namespace {

constexpr int kRopes = 20;
constexpr int kLinks = 50;
constexpr float kLinkLength = 0.2f;
constexpr float kLinkWidth = 0.08f;
constexpr float kLinkMass = 0.1f;
constexpr float kStep = 0.02f;
constexpr int kSteps = 500;  // 10 s of swinging, the same steps for both sides

glm::vec2 AnchorOf(int rope) { return {-19.f + 2.f * rope, 10.f}; }
// Ropes start slanted so they swing; odd ones lean the other way.
glm::vec2 Lean(int rope) { return rope % 2 ? glm::vec2(-0.6f, -0.8f) : glm::vec2(0.6f, -0.8f); }
glm::vec2 LinkCentre(int rope, int link) { return AnchorOf(rope) + Lean(rope) * (kLinkLength * (link + 0.5f)); }
float LinkAngle(int rope) { return rope % 2 ? -0.6435011f : 0.6435011f; }

std::unique_ptr<World> EngineRopes() {
  auto world = std::make_unique<World>(WorldOptions{RW_DATA_DIR});
  const int ropeLayer = LayerMask::NameToLayer(*world, "Rope");
  for (int r = 0; r < kRopes; ++r) {
    GameObject& holder = world->CreateObject("Rope " + std::to_string(r + 1));
    GameObject& anchor = world->CreateObject("Anchor");
    anchor.transform().SetPosition(glm::vec3(AnchorOf(r), 0));
    Rigidbody2D* previous = &anchor.AddComponent<Rigidbody2D>();
    previous->SetBodyType(RigidbodyType2D::Static);
    for (int i = 0; i < kLinks; ++i) {
      GameObject& link = world->CreateObject("Link", &holder.transform());
      link.layer = ropeLayer;
      link.transform().SetPosition(glm::vec3(LinkCentre(r, i), 0));
      link.transform().SetEulerAngles({0, 0, glm::degrees(LinkAngle(r))});
      link.AddComponent<BoxCollider2D>().SetSize({kLinkWidth, kLinkLength});
      auto& body = link.AddComponent<Rigidbody2D>();
      body.SetMass(kLinkMass);
      auto& hinge = link.AddComponent<HingeJoint2D>();
      hinge.SetAnchor({0, kLinkLength / 2});
      hinge.SetConnectedBody(previous);
      previous = &body;
    }
  }
  return world;
}

// The same ropes straight on Box2D: same shapes, masses, damping, friction, iterations and
// the same rule that links of ropes never touch each other.
std::unique_ptr<b2World> RawRopes(const ProjectSettings& project) {
  auto world = std::make_unique<b2World>(b2Vec2(project.gravity.x, project.gravity.y));
  for (int r = 0; r < kRopes; ++r) {
    b2BodyDef anchorDef;
    anchorDef.position.Set(AnchorOf(r).x, AnchorOf(r).y);
    b2Body* previous = world->CreateBody(&anchorDef);
    for (int i = 0; i < kLinks; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(LinkCentre(r, i).x, LinkCentre(r, i).y);
      def.angle = LinkAngle(r);
      def.angularDamping = 0.05f;
      b2Body* link = world->CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(kLinkWidth / 2, kLinkLength / 2);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.density = 1;
      fixture.friction = 0.4f;
      fixture.filter.groupIndex = -1;
      link->CreateFixture(&fixture);
      b2MassData mass;
      link->GetMassData(&mass);
      mass.I *= kLinkMass / mass.mass;
      mass.mass = kLinkMass;
      link->SetMassData(&mass);
      b2RevoluteJointDef hinge;
      const b2Vec2 top = link->GetWorldPoint({0, kLinkLength / 2});
      hinge.Initialize(previous, link, top);
      world->CreateJoint(&hinge);
      previous = link;
    }
  }
  return world;
}

// One step each way, kept out of line so that callgrind can count either alone (the README's
// Performance section gives the command).
[[gnu::noinline]] void StepEngine(Physics2DWorld& physics) {
  physics.Simulate(kStep);
  physics.WritePoses();
  physics.DeliverContacts();
}

[[gnu::noinline]] void StepRawBox2D(b2World& world, const ProjectSettings& project) {
  world.Step(kStep, project.velocityIterations, project.positionIterations);
}

void BM_RopeStepEngine(benchmark::State& state) {
  auto world = EngineRopes();
  auto& physics = world->system<Physics2DWorld>();
  for (auto _ : state) StepEngine(physics);
  state.counters["bodies"] = physics.bodyCount();
}
BENCHMARK(BM_RopeStepEngine)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The engine's own Box2D world stepped alone: the difference to the line above is the wrapper.
void BM_RopeStepEngineSolverOnly(benchmark::State& state) {
  auto world = EngineRopes();
  b2World& box2d = world->system<Physics2DWorld>().scene().box2d();
  for (auto _ : state) box2d.Step(kStep, world->project().velocityIterations, world->project().positionIterations);
}
BENCHMARK(BM_RopeStepEngineSolverOnly)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_RopeStepRawBox2D(benchmark::State& state) {
  const ProjectSettings project = ProjectSettings::Load(std::string(RW_DATA_DIR) + "/project.json");
  auto world = RawRopes(project);
  for (auto _ : state) StepRawBox2D(*world, project);
  state.counters["bodies"] = world->GetBodyCount();
}
BENCHMARK(BM_RopeStepRawBox2D)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMillisecond);

// A whole frame of the rope scene (fixed step included), for what the player feels.
void BM_RopeFrameEngine(benchmark::State& state) {
  auto world = EngineRopes();
  for (auto _ : state) world->Frame(kStep);
}
BENCHMARK(BM_RopeFrameEngine)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The cutter: a 0.3 circle swept across every rope against the rope layer.
void BM_CutterSweep(benchmark::State& state) {
  auto world = EngineRopes();
  for (int i = 0; i < 100; ++i) world->Frame(kStep);
  const uint64_t ropes = LayerMask::GetMask(*world, {"Rope"});
  size_t hits = 0;
  for (auto _ : state) {
    auto found = Physics2D::CircleCastAll(*world, {-21, 8.5f}, 0.3f, {1, 0}, 42, ropes);
    hits = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_CutterSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rw
