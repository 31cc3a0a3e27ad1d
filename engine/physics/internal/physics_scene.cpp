/*
 * Keeps Box2D's world and the object transforms in step, and owns the bodies, fixtures and joints
 * between them. Simulate first reads transforms moved by hand into Box2D, then checks colliders on
 * child objects, applies pending moves, steps the world and tidies up; WritePoses carries the
 * results back to the transforms. Each body remembers the change counts and pose of its last sync,
 * which is how a move by hand is told from one the scene wrote itself. Colliders without a
 * rigidbody share an implicit static body per object, and joints whose bodies are not there yet
 * wait in `pendingJoints_`.
 */
#include "engine/physics/internal/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/collider_fixtures.h"
#include "engine/physics/internal/joint_builder.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/shape_builder.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// The 2D pose Box2D sees in a world matrix: position, the angle of the local x axis, and
// what is left of the linear part once that rotation is taken out (mirror, scale).
struct Pose2D {
  b2Vec2 position;
  float angle;
  glm::mat2 basis;
};

// Takes the angle from the x axis, or from the y axis when x is scaled to nearly nothing. Axes (0,
// 2) and (-2, 0) give 90 degrees and a basis scaled by 2. A mirror in x, with axes (-1, 0) and (0,
// 1), gives 180 degrees and a basis with y flipped.
Pose2D PoseOf(const glm::mat4& m) {
  const glm::vec2 x(m[0][0], m[0][1]), y(m[1][0], m[1][1]);
  const float angle = glm::dot(x, x) > 1e-12f ? std::atan2(x.y, x.x) : std::atan2(-y.x, y.y);
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::mat2 unrotate(c, -s, s, c);
  return {{m[3][0], m[3][1]}, angle, unrotate * glm::mat2(x, y)};
}

bool Near(const glm::mat2& a, const glm::mat2& b) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      if (std::abs(a[i][j] - b[i][j]) > 1e-5f) return false;
  return true;
}

bool Near(const glm::mat4& a, const glm::mat4& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::abs(a[i][j] - b[i][j]) > 1e-5f) return false;
  return true;
}

// The same angle as `angle`, unwrapped next to `near` so joints see no 2*pi jumps.
float Unwrap(float angle, float near) { return angle + kTwoPi * std::round((near - angle) / kTwoPi); }

// Anything but Kinematic and Static becomes dynamic.
b2BodyType TypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// The change counts of `t` and its ancestors up to, not including, `stop`: counts only grow, so
// an equal sum means nothing on the way moved.
uint64_t ChainChanges(const Transform& t, const Transform* stop = nullptr) {
  uint64_t sum = 0;
  for (const Transform* p = &t; p && p != stop; p = p->parent()) sum += p->changes();
  return sum;
}

// The unit quaternion of a turn about z from the turn's cosine and sine, as Box2D keeps them:
// half-angle formulas, no trigonometry.
glm::quat ZTurn(float c, float s) {
  // Rounding can bring the cosine slightly below -1; the max keeps the root from becoming NaN.
  const float w = std::sqrt(std::max(0.0f, (1 + c) / 2));
  // Near a half turn w approaches zero and is a poor divisor, so z is found first instead. With c
  // = -1 and s = 0, w is 0, z is 1 and the result is (0, 0, 0, 1), w first.
  if (w > 0.5f) return {w, 0, 0, s / (2 * w)};
  const float z = std::copysign(std::sqrt(std::max(0.0f, (1 - c) / 2)), s);
  return {s / (2 * z), 0, 0, z};
}

// A rotation about z alone (no facing or mirroring about x or y).
bool TurnsAboutZ(const glm::quat& q) { return std::abs(q.x) < 1e-7f && std::abs(q.y) < 1e-7f; }

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsScene::PhysicsScene(World& world)
    : world_(world), box2d_(b2Vec2(world.project().gravity.x, world.project().gravity.y)) {
  box2d_.SetContactListener(&contacts_);
  box2d_.SetContactFilter(this);
  box2d_.SetDestructionListener(this);
  // A default b2BodyDef is a static body at the origin without rotation, so world points are also
  // its local points. Joints without a connected body hold on to it.
  b2BodyDef ground;
  ground_ = box2d_.CreateBody(&ground);
}

// Unhooks the listeners before the members go, so that tearing down the Box2D world reports
// nothing to them.
PhysicsScene::~PhysicsScene() {
  box2d_.SetContactListener(nullptr);
  box2d_.SetDestructionListener(nullptr);
}

PhysicsScene& PhysicsScene::Of(World& world) { return world.system<Physics2DWorld>().scene(); }

PhysicsScene* PhysicsScene::Find(const World& world) {
  auto* system = world.findSystem<Physics2DWorld>();
  return system ? &system->scene() : nullptr;
}

// ---- bodies

PhysicsBody& PhysicsScene::CreateBody(GameObject& owner, Rigidbody2D* rb) {
  auto made = std::make_unique<PhysicsBody>();
  PhysicsBody& body = *made;
  body.owner = &owner;
  body.rigidbody = rb;
  const Pose2D pose = PoseOf(owner.transform().localToWorldMatrix());
  RecordSynced(body);
  body.basis = pose.basis;
  b2BodyDef def;
  def.position = pose.position;
  def.angle = pose.angle;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  if (rb) {
    def.type = TypeOf(rb->bodyType_);
    def.linearVelocity = {rb->velocity_.x, rb->velocity_.y};
    def.angularVelocity = glm::radians(rb->angularVelocity_);
    def.gravityScale = rb->gravityScale_;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.fixedRotation = rb->freezeRotation();
    def.bullet = rb->collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = rb->simulated_;
  }
  body.body = box2d_.CreateBody(&def);
  body.frozen = rb && (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX) ||
                       HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY));
  // Box2D's own values, because WritePose compares them exactly to see whether the step moved the
  // body.
  body.syncedPosition = body.body->GetPosition();
  body.syncedAngle = body.body->GetAngle();
  bodies_.push_back(&body);
  // The new body stands last whatever its depth, so the order by parents has to be made again.
  bodiesSorted_ = false;
  owned_.push_back(std::move(made));
  return body;
}

// Fixtures go first, while `cf->body` still leads to the Box2D body. The colliders keep their
// ColliderFixtures with a null body, ready for another Attach.
void PhysicsScene::DestroyBody(PhysicsBody& body) {
  for (ColliderFixtures* cf : body.colliders) {
    DestroyFixtures(*cf);
    cf->body = nullptr;
  }
  body.colliders.clear();
  // Box2D destroys the joints on this body along with it and reports each to SayGoodbye.
  box2d_.DestroyBody(body.body);
  std::erase(bodies_, &body);
  // Frees `body`, so this must come last.
  std::erase_if(owned_, [&](auto& b) { return b.get() == &body; });
}

void PhysicsScene::AddBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  PhysicsBody& body = CreateBody(rb.gameObject(), &rb);
  // Set before the loop below, since BodyFor passes over rigidbodies without a body.
  rb.body_ = &body;
  // Colliders below that were static or on an outer body now move with this one.
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
    if (c->fixtures_ && c->fixtures_->body != &BodyFor(*c)) {
      Detach(*c->fixtures_);
      Attach(*c->fixtures_);
    }
  // Attach has done this for each collider it moved; a body that gained none still needs its mass.
  ApplyMass(body);
  RetryJoints();
}

// Velocities are saved into the component, from which CreateBody starts the next body. The
// colliders then move to an outer rigidbody or to an implicit static body.
void PhysicsScene::RemoveBody(Rigidbody2D& rb, bool gone) {
  PhysicsBody* body = rb.body_;
  if (!body) return;
  const b2Vec2 v = body->body->GetLinearVelocity();
  rb.velocity_ = {v.x, v.y};
  rb.angularVelocity_ = glm::degrees(body->body->GetAngularVelocity());
  // A copy, because DestroyBody empties the body's own list.
  const std::vector<ColliderFixtures*> colliders = body->colliders;
  // SayGoodbye reads these two during DestroyBody to decide whether a lost joint should wait for a
  // new body.
  dyingBody_ = body->body;
  dyingForGood_ = gone;
  DestroyBody(*body);
  dyingBody_ = nullptr;
  // Cleared before reattaching, or BodyFor would hand out the body just freed.
  rb.body_ = nullptr;
  for (ColliderFixtures* cf : colliders)
    if (!cf->collider->IsDestroying() && !cf->collider->gameObject().IsDestroying()) Attach(*cf);
}

void PhysicsScene::ApplyMass(PhysicsBody& body) {
  if (!body.rigidbody || body.body->GetType() != b2_dynamicBody) return;
  // Starts again from the mass of the shapes, not from the mass set here last time.
  body.body->ResetMassData();
  b2MassData data;
  body.body->GetMassData(&data);
  const float mass = std::max(body.rigidbody->mass_, 1e-4f);
  if (data.mass > 0) {
    // Box2D gives inertia about the body's origin, so the share due to the centre's distance is
    // taken out, the rest scaled, and the share put back for the new mass. Shape mass 2, centre
    // (1, 0) and inertia 3, brought to mass 4: (3 - 2) * 2 + 4 * 1 = 6.
    const float offset = data.mass * b2Dot(data.center, data.center);
    data.I = (data.I - offset) * (mass / data.mass) + mass * b2Dot(data.center, data.center);
  } else {
    // No shape gives any mass: the body gets its mass at the origin, and zero inertia means that
    // torque does not turn it.
    data.center.SetZero();
    data.I = 0;
  }
  data.mass = mass;
  body.body->SetMassData(&data);
}

bool PhysicsScene::TransformUnchanged(const PhysicsBody& body) {
  const Transform& t = body.owner->transform();
  // The parent is compared as well, as the counts under another parent could add up to the same
  // sum.
  return t.parent() == body.syncedParent && ChainChanges(t) == body.syncedChanges;
}

void PhysicsScene::RecordSynced(PhysicsBody& body) {
  const Transform& t = body.owner->transform();
  body.syncedChanges = ChainChanges(t);
  body.syncedParent = t.parent();
}

// Reads a move by hand into Box2D. It works in two parts: a new pose moves the body as it is,
// while a new scale or mirroring means new shapes, as these are baked into the fixtures.
void PhysicsScene::SyncFromTransform(PhysicsBody& body) {
  if (TransformUnchanged(body)) return;
  const Transform& t = body.owner->transform();
  // Another parent may mean another depth, which SortBodies orders by.
  if (t.parent() != body.syncedParent) bodiesSorted_ = false;
  const Pose2D pose = PoseOf(t.localToWorldMatrix());
  RecordSynced(body);
  // PoseOf answers within one turn, while Box2D's angle keeps counting. Last synced at 3.1, a pose
  // of -3.1 becomes about 3.18, a small turn instead of nearly a full one back.
  const float angle = Unwrap(pose.angle, body.syncedAngle);
  if (!(pose.position == body.syncedPosition) || std::abs(angle - body.syncedAngle) > 1e-6f) {
    body.body->SetTransform(pose.position, angle);
    // Box2D does not wake a body it is told to move, nor what rests on it: a sleeping body finds
    // no new contacts and would stay floating where its support was.
    body.body->SetAwake(true);
    for (b2ContactEdge* edge = body.body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    body.syncedPosition = pose.position;
    body.syncedAngle = angle;
  }
  if (!Near(pose.basis, body.basis)) {
    body.basis = pose.basis;
    // Neither call changes body.colliders, so the loop may go on over it.
    for (ColliderFixtures* cf : body.colliders) {
      DestroyFixtures(*cf);
      BuildFixtures(*cf);
    }
    ApplyMass(body);
  }
}

// Brings over poses and scale only; colliders with a new parent or layer are looked at in
// Simulate.
void PhysicsScene::SyncAllFromTransforms() {
  for (PhysicsBody* body : bodies_) SyncFromTransform(*body);
}

// Out of line: WritePose stays small for the common case of a parent already cached.
[[gnu::noinline]] void PhysicsScene::Refresh(ParentCache& cache, const Transform& parent) {
  cache.parent = &parent;
  cache.matrix = parent.localToWorldMatrix();
  // Set only when the parent has no rotation or scale at all. `inverse` is then not refreshed, so
  // `moves` must be tested before it is used.
  cache.moves = glm::mat3(cache.matrix) == glm::mat3(1) ? glm::vec3(cache.matrix[3]) : std::optional<glm::vec3>();
  if (!cache.moves) cache.inverse = glm::inverse(cache.matrix);
  cache.rotation = parent.rotation();
  cache.inverseRotation = glm::inverse(cache.rotation);
  cache.turnsAboutZ = TurnsAboutZ(cache.rotation);
  cache.unturned = cache.rotation == glm::quat(1, 0, 0, 0);
}

// Writes one body's pose into its transform, relative to the parent. Parents must be written
// before their children, which is the order SortBodies makes: the cache holds the parent's matrix,
// and a parent moved later would carry the child off its pose.
void PhysicsScene::WritePose(PhysicsBody& body, ParentCache& cache) {
  const b2Vec2 p = body.body->GetPosition();
  const float angle = body.body->GetAngle();
  // A body the step left alone is skipped, so its transform keeps its exact values and change
  // count.
  if (p == body.syncedPosition && angle == body.syncedAngle) return;
  Transform& t = body.owner->transform();
  const Transform* parent = t.parent();
  if (parent && cache.parent != parent) Refresh(cache, *parent);
  glm::vec3 local = t.localPosition();
  // With the parent at (10, 5) and the body at (12, 5), the local position becomes (2, 0) and
  // keeps its z.
  if (parent && cache.moves) {
    // A parent that only moves (a rope's holder): no matrix to undo.
    local = {p.x - cache.moves->x, p.y - cache.moves->y, local.z};
  } else if (parent) {
    // Box2D knows no z, so the object's present world z is worked out and kept through the
    // inverse.
    const float z = (cache.matrix * glm::vec4(local, 1)).z;
    local = glm::vec3(cache.inverse * glm::vec4(p.x, p.y, z, 1));
  } else {
    local = {p.x, p.y, local.z};
  }
  glm::quat rotation = t.localRotation();
  if (angle != body.syncedAngle) {
    const bool flat = !parent || cache.turnsAboutZ;  // z turns commute
    if (flat && TurnsAboutZ(rotation)) {
      // Box2D already holds the sine and cosine, and this is the full world turn, not the change
      // since the last sync.
      const b2Rot& q = body.body->GetTransform().q;
      rotation = ZTurn(q.c, q.s);
      if (parent && !cache.unturned) {
        // Both turn about z alone: the product keeps w and z only.
        const glm::quat& back = cache.inverseRotation;
        rotation = {back.w * rotation.w - back.z * rotation.z, 0, 0, back.w * rotation.z + back.z * rotation.w};
      }
    } else {
      // Turning about world z keeps the x/y rotation (facings, mirroring) as authored.
      const glm::quat turn = glm::angleAxis(angle - body.syncedAngle, glm::vec3(0, 0, 1));
      // The world rotation is parent * local. The turn is applied to that and the parent taken out
      // again: inverse * turn * parent * local. A parent turned about z alone commutes with the
      // turn and cancels out. Normalizing keeps rounding from building up over many steps.
      rotation = glm::normalize(flat ? turn * rotation : cache.inverseRotation * turn * cache.rotation * rotation);
    }
  }
  t.SetLocalPositionAndRotation(local, rotation);
  // After the write, so that the change it makes is not taken for a move by hand at the next sync.
  RecordSynced(body);
  body.syncedPosition = p;
  body.syncedAngle = angle;
}

void PhysicsScene::SortBodies() {
  // Depths are computed anew for all bodies, as moving one object also changes the depth of those
  // below it.
  for (PhysicsBody* body : bodies_) body->depth = Depth(body->owner->transform());
  std::stable_sort(bodies_.begin(), bodies_.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  bodiesSorted_ = true;
}

// ---- colliders

PhysicsBody& PhysicsScene::BodyFor(Collider2D& collider) {
  // The nearest rigidbody with a live body wins; one without a body is passed over and the search
  // goes on upwards.
  for (Transform* t = &collider.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) return *rb->body_;
  // One implicit body per object, shared by its colliders. The slot is filled through the
  // reference, which is valid because CreateBody does not touch implicit_.
  PhysicsBody*& body = implicit_[&collider.gameObject()];
  if (!body) body = &CreateBody(collider.gameObject(), nullptr);
  return *body;
}

void PhysicsScene::AddCollider(Collider2D& collider) {
  if (collider.fixtures_) return;
  // Allocated by itself because bodies and contact pairs keep its address. RemoveCollider deletes
  // it.
  collider.fixtures_ = new ColliderFixtures{&collider, &collider.gameObject()};
  Attach(*collider.fixtures_);
}

void PhysicsScene::RemoveCollider(Collider2D& collider) {
  if (!collider.fixtures_) return;
  // Must come before the delete: destroying fixtures ends their contacts, and the contact tracker
  // looks the pairs up by this address.
  Detach(*collider.fixtures_);
  delete collider.fixtures_;
  collider.fixtures_ = nullptr;
}

void PhysicsScene::Attach(ColliderFixtures& cf) {
  PhysicsBody& body = BodyFor(*cf.collider);
  cf.body = &body;
  // Parent and layer as of now; CheckCollider compares against them to notice a change.
  cf.parent = cf.collider->transform().parent();
  cf.layer = cf.collider->gameObject().layer;
  body.colliders.push_back(&cf);
  BuildFixtures(cf);
  ApplyMass(body);
}

void PhysicsScene::Detach(ColliderFixtures& cf) {
  PhysicsBody* body = cf.body;
  if (!body) return;
  DestroyFixtures(cf);
  cf.body = nullptr;
  std::erase(body->colliders, &cf);
  // An implicit body lives as long as it has colliders. The map entry goes first, since
  // DestroyBody frees the body that holds the key.
  if (!body->rigidbody && body->colliders.empty()) {
    implicit_.erase(body->owner);
    DestroyBody(*body);
  } else {
    ApplyMass(*body);
  }
}

void PhysicsScene::BuildFixtures(ColliderFixtures& cf) {
  PhysicsBody& body = *cf.body;
  const glm::mat4& owner = body.owner->transform().localToWorldMatrix();
  const glm::mat4& own = cf.collider->transform().localToWorldMatrix();
  // Kept for CheckCollider to compare with, not used to build the shapes. On the body's own object
  // it stays identity, as CheckCollider returns before reading it there.
  cf.relative = body.owner == &cf.collider->gameObject() ? glm::mat4(1) : glm::inverse(owner) * own;
  cf.relativeChanges = ChainChanges(cf.collider->transform(), &body.owner->transform());
  const Pose2D pose = PoseOf(owner);
  const float c = std::cos(pose.angle), s = std::sin(pose.angle);
  const glm::mat2 unrotate(c, -s, s, c);
  // Only the body's rotation is taken out. Scale, mirroring and the child's own turn stay in,
  // because a Box2D body can carry none of them.
  const glm::mat2 linear = unrotate * glm::mat2(glm::vec2(own[0]), glm::vec2(own[1]));
  // With the body at (10, 0) turned 90 degrees and the collider's object at (10, 2), the
  // difference (0, 2) becomes (2, 0) in the body's frame.
  const glm::vec2 origin = unrotate * (glm::vec2(own[3]) - glm::vec2(pose.position.x, pose.position.y));
  const glm::mat3 toBody(glm::vec3(linear[0], 0), glm::vec3(linear[1], 0), glm::vec3(origin, 1));
  ShapeBuilder builder(cf, toBody);
  cf.collider->BuildShapes(builder);
}

// Needs `cf.body` while there are fixtures. Contacts that were touching end here and are queued as
// exits.
void PhysicsScene::DestroyFixtures(ColliderFixtures& cf) {
  for (b2Fixture* f : cf.fixtures) cf.body->body->DestroyFixture(f);
  cf.fixtures.clear();
}

void PhysicsScene::RebuildCollider(ColliderFixtures& cf) {
  // Without a body there is nothing to rebuild; Attach will build from the current settings.
  if (!cf.body) return;
  DestroyFixtures(cf);
  BuildFixtures(cf);
  // Last, when the new shapes are in place, since the mass centre and inertia come from them.
  ApplyMass(*cf.body);
}

// A collider on another object than its body's, or on a new layer (the step's loop asks only then).
void PhysicsScene::CheckCollider(PhysicsBody& body, ColliderFixtures& cf, std::vector<ColliderFixtures*>& reattach) {
  const GameObject& go = *cf.object;
  if (go.layer != cf.layer) {
    cf.layer = go.layer;
    // Box2D filters a pair when it makes the contact; Refilter has the existing ones asked again
    // through ShouldCollide.
    for (b2Fixture* f : cf.fixtures) f->Refilter();
  }
  if (body.owner == &go) return;  // moves with its body: only its layer matters here
  if (go.transform().parent() != cf.parent) {
    // Only noted here, because the caller is looping over the lists that Detach and Attach change.
    reattach.push_back(&cf);
  } else if (ChainChanges(go.transform(), &body.owner->transform()) != cf.relativeChanges) {
    // Stored even if the matrix proves the same, or it would be computed again every step.
    cf.relativeChanges = ChainChanges(go.transform(), &body.owner->transform());
    const glm::mat4 relative =
        glm::inverse(body.owner->transform().localToWorldMatrix()) * go.transform().localToWorldMatrix();
    if (!Near(relative, cf.relative)) RebuildCollider(cf);
  }
}

// Takes the place of Box2D's own category and mask test, so the project's layer table alone
// decides, for triggers too.
bool PhysicsScene::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return world_.project().LayersCollide(FixturesOf(*a).collider->gameObject().layer,
                                        FixturesOf(*b).collider->gameObject().layer);
}

bool PhysicsScene::Accepts(const b2Fixture& fixture, uint64_t mask) const {
  const int layer = FixturesOf(fixture).collider->gameObject().layer;
  // The range test comes first, as shifting by 64 or more is undefined. A mask of 5 accepts layers
  // 0 and 2 but not 1.
  if (layer < 0 || layer >= 64 || !(mask >> layer & 1)) return false;
  return !fixture.IsSensor() || world_.project().queriesHitTriggers;
}

// ---- joints

void PhysicsScene::AddJoint(Joint2D& joint) {
  // Waits as a Ref, so a joint that goes away meanwhile is simply dropped by RetryJoints.
  if (!TryCreateJoint(joint)) pendingJoints_.emplace_back(joint);
}

void PhysicsScene::RemoveJoint(Joint2D& joint) {
  DestroyJoint(joint);
  // Also sweeps out entries whose joint no longer exists.
  std::erase_if(pendingJoints_, [&](const Ref<Joint2D>& j) { return j.Get() == &joint || !j; });
}

void PhysicsScene::DestroyJoint(Joint2D& joint) {
  if (!joint.native_) return;
  box2d_.DestroyJoint(reinterpret_cast<b2Joint*>(joint.native_));
  // Box2D does not call SayGoodbye for a joint destroyed by request, so the handle is cleared
  // here.
  joint.native_ = 0;
}

// False while a body it needs does not exist yet.
bool PhysicsScene::TryCreateJoint(Joint2D& joint) {
  // True means there is nothing to wait for, not that a joint was made: a disabled joint, a lost
  // connected body and a joint to itself end here as well.
  if (joint.native_ || !joint.isActiveAndEnabled()) return true;
  Rigidbody2D* own = joint.GetComponent<Rigidbody2D>();
  Rigidbody2D* connected = joint.connectedBody_.Get();
  if (joint.hadConnected_ && !connected) return true;  // its body is gone: it holds nothing
  if (!own || !own->body_ || (connected && !connected->body_)) return false;
  if (connected == own) {
    Log::Error("{}: {} cannot connect its body to itself", joint.name(), joint.typeName());
    return true;
  }
  // Anchors are computed from the transforms but stored relative to the Box2D bodies, so both must
  // agree before Build.
  SyncFromTransform(*own->body_);
  if (connected) SyncFromTransform(*connected->body_);
  JointBuilder builder(box2d_, reinterpret_cast<uintptr_t>(&joint), own->body_->body,
                       connected ? connected->body_->body : ground_, own->transform(),
                       connected ? &connected->transform() : nullptr);
  joint.Build(builder);
  joint.native_ = reinterpret_cast<uintptr_t>(builder.created());
  return true;
}

void PhysicsScene::RetryJoints() {
  if (pendingJoints_.empty()) return;
  // Taken out of the member first, so joints that must wait longer go into a fresh list while this
  // one is walked.
  auto pending = std::move(pendingJoints_);
  pendingJoints_.clear();
  for (auto& ref : pending)
    if (Joint2D* joint = ref.Get(); joint && !TryCreateJoint(*joint)) pendingJoints_.push_back(ref);
}

void PhysicsScene::SayGoodbye(b2Joint* native) {
  auto* joint = reinterpret_cast<Joint2D*>(native->GetUserData().pointer);
  if (!joint) return;
  // Box2D frees the native joint after this call, so the handle must not survive it.
  joint->native_ = 0;
  // The connected side going for good is final; anything else waits for the body to return.
  if (!(dyingForGood_ && dyingBody_ == native->GetBodyA())) pendingJoints_.emplace_back(*joint);
}

// ---- the step

void PhysicsScene::Simulate(float dt) {
  // Joints come first, so that those whose bodies now exist hold from this very step.
  RetryJoints();
  if (!bodiesSorted_) SortBodies();
  std::vector<ColliderFixtures*> reattach;
  // Bodies moved by hand or held on an axis; only those of a rigidbody, which reattaching keeps.
  std::vector<PhysicsBody*> steered;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& body = *bodies_[i];
    SyncFromTransform(body);
    // A collider on the body's own object with its layer unchanged needs no check, which is the
    // usual case.
    for (ColliderFixtures* cf : body.colliders)
      if (cf->object != body.owner || cf->object->layer != cf->layer) CheckCollider(body, *cf, reattach);
    if ((body.moving || body.rotating || body.frozen) && body.rigidbody) steered.push_back(&body);
  }
  // After the loop, because Detach may destroy an implicit body and Attach may add one, and both
  // change bodies_.
  for (ColliderFixtures* cf : reattach) {
    Detach(*cf);
    Attach(*cf);
  }
  for (PhysicsBody* body : steered) BeforeStep(*body, dt);
  // Raised before the step, so that contacts begun in it carry its number and Deliver sends them
  // no stay yet.
  contacts_.SetStep(++step_);
  box2d_.Step(dt, world_.project().velocityIterations, world_.project().positionIterations);
  for (PhysicsBody* body : steered) AfterStep(*body);
}

// Turns a pending move into the velocity that covers it in one step, so the body pushes and is
// stopped by others on its way.
void PhysicsScene::BeforeStep(PhysicsBody& body, float dt) {
  // The same test as in AfterStep: a body skipped here keeps its pending move for a later step.
  if (!body.rigidbody || !body.body->IsEnabled() || body.body->GetType() == b2_staticBody) return;
  b2Body& b = *body.body;
  if (body.moving) {
    body.keptVelocity = b.GetLinearVelocity();
    // From x = 2 to x = 3 in 0.02 seconds needs a velocity of 50.
    b.SetLinearVelocity((1 / dt) * (body.moveTarget - b.GetPosition()));
    b.SetAwake(true);
  }
  if (body.rotating) {
    body.keptAngularVelocity = b.GetAngularVelocity();
    b.SetAngularVelocity((body.rotateTarget - b.GetAngle()) / dt);
    b.SetAwake(true);
  }
  // Comes after the move, so a frozen axis stays put even when the target lies elsewhere.
  const RigidbodyConstraints2D frozen = body.rigidbody->constraints_;
  if (HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX) || HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY)) {
    b2Vec2 v = b.GetLinearVelocity();
    if (HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    b.SetLinearVelocity(v);
  }
  body.stepStart = b.GetPosition();
}

void PhysicsScene::AfterStep(PhysicsBody& body) {
  if (!body.rigidbody || !body.body->IsEnabled() || body.body->GetType() == b2_staticBody) return;
  b2Body& b = *body.body;
  b2Vec2 p = b.GetPosition();
  float angle = b.GetAngle();
  // Nothing blocks a kinematic body, so it is put exactly on its target, free of rounding. A
  // dynamic body stays where the contacts let it go.
  if (body.moving && b.GetType() == b2_kinematicBody) p = body.moveTarget;
  if (body.rotating && b.GetType() == b2_kinematicBody) angle = body.rotateTarget;
  const RigidbodyConstraints2D frozen = body.rigidbody->constraints_;
  // The velocity used for the move is dropped for the one from before, or the body would fly on at
  // 50.
  b2Vec2 v = body.moving ? body.keptVelocity : b.GetLinearVelocity();
  // Clearing the velocity beforehand is not enough, as contacts and joints may still push along
  // the axis during the step.
  if (HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX)) {
    p.x = body.stepStart.x;
    v.x = 0;
  }
  if (HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY)) {
    p.y = body.stepStart.y;
    v.y = 0;
  }
  if (!(p == b.GetPosition()) || angle != b.GetAngle()) b.SetTransform(p, angle);
  if (body.moving || HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX) ||
      HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY))
    b.SetLinearVelocity(v);
  if (body.rotating) b.SetAngularVelocity(body.keptAngularVelocity);
  // A move lasts for one step and has to be asked for again.
  body.moving = body.rotating = false;
}

void PhysicsScene::WritePoses() {
  // Lives for one pass only, since the parent it holds may move before the next one.
  ParentCache cache;
  for (PhysicsBody* body : bodies_)
    if (body->rigidbody && body->body->IsEnabled() && body->body->GetType() != b2_staticBody) WritePose(*body, cache);
}

}  // namespace rw
