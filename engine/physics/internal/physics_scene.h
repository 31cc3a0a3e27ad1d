#pragma once
// Private to engine/physics: the Box2D world and what ties it to objects.
#include <box2d/box2d.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/internal/contact_tracker.h"

namespace rw {

class World;
class GameObject;
class Rigidbody2D;
class Collider2D;
class Joint2D;
struct PhysicsBody;
struct ColliderFixtures;

class PhysicsScene final : b2ContactFilter, b2DestructionListener {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene() override;

  static PhysicsScene& Of(World& world);
  static PhysicsScene* Find(const World& world);

  World& world() const { return world_; }
  b2World& box2d() { return box2d_; }
  int stepCount() const { return step_; }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

  void AddBody(Rigidbody2D& rigidbody);
  // `gone`: the component or its object is being destroyed, so joints to it let go for good.
  void RemoveBody(Rigidbody2D& rigidbody, bool gone);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(ColliderFixtures& fixtures);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  // Mass and inertia after shapes change: the authored mass, Box2D's distribution.
  void ApplyMass(PhysicsBody& body);
  // Brings a body to its transform now (teleport and shape refresh when moved by hand).
  void SyncFromTransform(PhysicsBody& body);
  void SyncAllFromTransforms();
  // A parent's matrices, worked out once for all the bodies below it in one pass.
  struct ParentCache {
    const Transform* parent = nullptr;
    glm::mat4 matrix{1}, inverse{1};
    std::optional<glm::vec3> moves;  // the parent's offset when its matrix is a translation alone
    glm::quat rotation{1, 0, 0, 0}, inverseRotation{1, 0, 0, 0};
    bool turnsAboutZ = true;
    bool unturned = true;  // the parent's rotation is none: a child's local turn is its world turn
  };
  // Writes a body's pose to its transform (keeping z and the x/y rotation) and records it as synced.
  void WritePose(PhysicsBody& body, ParentCache& cache);
  static void Refresh(ParentCache& cache, const Transform& parent);
  void WritePose(PhysicsBody& body) {
    ParentCache cache;
    WritePose(body, cache);
  }

  void Simulate(float dt);
  void WritePoses();
  void DeliverContacts() { contacts_.Deliver(); }

  // Whether a query with `mask` sees this fixture.
  bool Accepts(const b2Fixture& fixture, uint64_t mask) const;
  static ColliderFixtures& FixturesOf(const b2Fixture& fixture) {
    return *reinterpret_cast<ColliderFixtures*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  }

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  PhysicsBody& CreateBody(GameObject& owner, Rigidbody2D* rigidbody);
  void DestroyBody(PhysicsBody& body);
  PhysicsBody& BodyFor(Collider2D& collider);
  void Attach(ColliderFixtures& fixtures);
  void Detach(ColliderFixtures& fixtures);
  void BuildFixtures(ColliderFixtures& fixtures);
  void DestroyFixtures(ColliderFixtures& fixtures);
  void CheckCollider(PhysicsBody& body, ColliderFixtures& fixtures, std::vector<ColliderFixtures*>& reattach);
  void RetryJoints();
  bool TryCreateJoint(Joint2D& joint);
  void DestroyJoint(Joint2D& joint);
  void SortBodies();
  static bool TransformUnchanged(const PhysicsBody& body);
  static void RecordSynced(PhysicsBody& body);
  void BeforeStep(PhysicsBody& body, float dt);
  void AfterStep(PhysicsBody& body);

  World& world_;
  b2World box2d_;
  ContactTracker contacts_;
  b2Body* ground_ = nullptr;  // the world side of joints without a connected body
  std::vector<std::unique_ptr<PhysicsBody>> owned_;
  std::vector<PhysicsBody*> bodies_;  // parents before children, for writing poses
  bool bodiesSorted_ = true;
  std::unordered_map<const GameObject*, PhysicsBody*> implicit_;  // static bodies of body-less colliders
  std::vector<Ref<Joint2D>> pendingJoints_;                       // waiting for a body
  const b2Body* dyingBody_ = nullptr;
  bool dyingForGood_ = false;
  int step_ = 0;
};

}  // namespace rw
