#pragma once
// Private to engine/physics: gathers Box2D's begin/end reports during the step and hands
// enter/stay/exit to components after it.
#include <box2d/box2d.h>

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision_2d.h"

namespace rw {

class Collider2D;
class Component;
class GameObject;
struct ColliderFixtures;

class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SetStep(int step) { step_ = step; }
  // Calls the handlers for everything reported since the last call, then stays of pairs still
  // touching. Handlers may change anything: what they cause is reported next time.
  void Deliver();

 private:
  enum class Kind { Enter, Stay, Exit };
  // Two colliders touching through one or more fixture contacts (capsules, split polygons).
  struct Pair {
    ColliderFixtures* a;
    ColliderFixtures* b;
    Ref<Collider2D> colliderA, colliderB;
    bool trigger;
    int born;
    std::vector<b2Contact*> contacts;
  };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider2D> a, b;
    std::vector<ContactPoint2D> points;  // normals from a towards b
    glm::vec2 relativeVelocity{0};       // b's velocity minus a's
  };

  // Whether a component on either side would hear that the pair still touches.
  static bool HeardStaying(const Pair& pair);
  Pair* FindPair(const ColliderFixtures* a, const ColliderFixtures* b);
  static void ReadPoints(const Pair& pair, std::vector<ContactPoint2D>& out);
  static glm::vec2 RelativeVelocity(const Pair& pair);
  void Dispatch(const Event& event);
  void Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other, const Collision2D* collision);
  void SendTo(GameObject& object, Kind kind, bool trigger, Collider2D& other, const Collision2D* collision);

  std::vector<Pair> pairs_;
  std::vector<Event> events_;
  std::vector<Ref<Component>> receivers_;
  int step_ = 0;
};

}  // namespace rw
