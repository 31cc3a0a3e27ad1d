/*
 * Folds Box2D's contacts between fixtures into pairs of colliders and turns these into enter, stay
 * and exit calls. BeginContact and EndContact only update `pairs_` and queue events, since Box2D's
 * world is locked during a step and handlers may want to change it. Deliver then takes the queue,
 * adds a stay for each older pair that someone listens to, and dispatches it all to both sides.
 * Pairs are keyed by the address of ColliderFixtures, while events hold Refs, so an event can
 * outlast its collider.
 */
#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/collider_fixtures.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/physics_scene.h"
#include "engine/physics/rigidbody_2d.h"

namespace rw {

// Matches either order, as Box2D may swap the two fixtures from one contact to the next.
ContactTracker::Pair* ContactTracker::FindPair(const ColliderFixtures* a, const ColliderFixtures* b) {
  for (Pair& p : pairs_)
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
  return nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  ColliderFixtures* a = &PhysicsScene::FixturesOf(*contact->GetFixtureA());
  ColliderFixtures* b = &PhysicsScene::FixturesOf(*contact->GetFixtureB());
  // Another fixture contact of a pair already touching: no second Enter. A collider of three
  // fixtures resting on one floor enters once.
  if (Pair* pair = FindPair(a, b)) {
    pair->contacts.push_back(contact);
    return;
  }
  const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  pairs_.push_back({a, b, Ref<Collider2D>(a->collider), Ref<Collider2D>(b->collider), trigger, step_, {contact}});
  Event event{Kind::Enter, trigger, pairs_.back().colliderA, pairs_.back().colliderB};
  if (!trigger) {
    // Read now, before Box2D solves the new contact and changes the velocities.
    ReadPoints(pairs_.back(), event.points);
    event.relativeVelocity = RelativeVelocity(pairs_.back());
  }
  events_.push_back(std::move(event));
}

// Also reached outside a step, when a touching fixture is destroyed. The ColliderFixtures must
// still be alive then, as its address finds the pair.
void ContactTracker::EndContact(b2Contact* contact) {
  Pair* pair = FindPair(&PhysicsScene::FixturesOf(*contact->GetFixtureA()),
                        &PhysicsScene::FixturesOf(*contact->GetFixtureB()));
  if (!pair) return;
  std::erase(pair->contacts, contact);
  // Exit waits for the last fixture contact of the pair to end.
  if (!pair->contacts.empty()) return;
  events_.push_back({Kind::Exit, pair->trigger, pair->colliderA, pair->colliderB});
  // Erasing moves the later pairs, so `pair` must not be used after this.
  pairs_.erase(pairs_.begin() + (pair - pairs_.data()));
}

void ContactTracker::ReadPoints(const Pair& pair, std::vector<ContactPoint2D>& out) {
  for (b2Contact* c : pair.contacts) {
    if (!c->IsTouching()) continue;
    b2WorldManifold world;
    c->GetWorldManifold(&world);
    glm::vec2 normal(world.normal.x, world.normal.y);
    // Box2D's normal points from its fixture A to B; when its A is our b, it is turned to keep the
    // a-to-b rule.
    if (&PhysicsScene::FixturesOf(*c->GetFixtureA()) != pair.a) normal = -normal;
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      out.push_back({{world.points[i].x, world.points[i].y}, normal, world.separations[i]});
  }
}

// Compares the velocities of the centres of mass, so spin at the contact point is not counted.
glm::vec2 ContactTracker::RelativeVelocity(const Pair& pair) {
  const b2Vec2 v = pair.b->body->body->GetLinearVelocity() - pair.a->body->body->GetLinearVelocity();
  return {v.x, v.y};
}

void ContactTracker::Deliver() {
  // Everything handlers cause (exits of colliders they switch off, ...) lands in events_ for next time.
  std::vector<Event> events = std::move(events_);
  events_.clear();
  for (const Pair& pair : pairs_) {
    // A pair born in the latest step has its Enter in this round; born in step 7, it can first
    // stay in step 8.
    if (pair.born >= step_ || !HeardStaying(pair)) continue;
    Event stay{Kind::Stay, pair.trigger, pair.colliderA, pair.colliderB};
    if (!pair.trigger) {
      ReadPoints(pair, stay.points);
      stay.relativeVelocity = RelativeVelocity(pair);
    }
    events.push_back(std::move(stay));
  }
  // Handlers run only after the loop over pairs_ is done, because they may cause contacts to end
  // and pairs to be erased.
  for (const Event& event : events) Dispatch(event);
}

// Asks the same objects that Send would call, so that points are not gathered for nobody.
bool ContactTracker::HeardStaying(const Pair& pair) {
  const uint8_t hook = pair.trigger ? kTriggerStayHook : kCollisionStayHook;
  for (const Ref<Collider2D>& ref : {pair.colliderA, pair.colliderB}) {
    const Collider2D* collider = ref.Get();
    if (!collider) continue;
    if (collider->gameObject().AnyOverrides(hook)) return true;
    if (const Rigidbody2D* body = collider->attachedRigidbody(); body && body->gameObject().AnyOverrides(hook)) return true;
  }
  return false;
}

namespace {

Collision2D CollisionFor(Collider2D& self, Collider2D& other, const std::vector<ContactPoint2D>& points, float sign,
                         glm::vec2 relativeVelocity) {
  Collision2D c;
  c.collider = other;
  c.otherCollider = self;
  Rigidbody2D* body = other.attachedRigidbody();
  c.rigidbody = body;
  c.otherRigidbody = self.attachedRigidbody();
  // The body's object may be a parent of the collider's.
  GameObject& object = body ? body->gameObject() : other.gameObject();
  c.gameObject = object;
  c.transform = object.transform();
  c.contacts = points;
  for (ContactPoint2D& p : c.contacts) p.normal *= sign;
  c.relativeVelocity = relativeVelocity;
  return c;
}

}  // namespace

void ContactTracker::Dispatch(const Event& event) {
  Collider2D* a = event.a.Get();
  Collider2D* b = event.b.Get();
  // Both colliders must still exist: with one gone neither side is told, even of an exit.
  if (!a || !b) return;
  if (event.trigger) {
    Send(event.kind, true, *a, *b, nullptr);
    Send(event.kind, true, *b, *a, nullptr);
    return;
  }
  // Normals are stored from a towards b; each side is told the normal pointing at itself.
  const Collision2D forA = CollisionFor(*a, *b, event.points, -1, event.relativeVelocity);
  // Both reports are made before the first handler runs, so what it changes does not alter the
  // second.
  const Collision2D forB = CollisionFor(*b, *a, event.points, 1, -event.relativeVelocity);
  Send(event.kind, false, *a, *b, &forA);
  Send(event.kind, false, *b, *a, &forB);
}

void ContactTracker::Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other, const Collision2D* collision) {
  GameObject& object = self.gameObject();
  Rigidbody2D* body = self.attachedRigidbody();
  SendTo(object, kind, trigger, other, collision);
  // A body on the collider's own object was served by the first call; without this test its
  // components would hear twice.
  if (body && &body->gameObject() != &object) SendTo(body->gameObject(), kind, trigger, other, collision);
}

void ContactTracker::SendTo(GameObject& object, Kind kind, bool trigger, Collider2D& other, const Collision2D* collision) {
  // Handlers may add or remove components: call the ones there now, if they still exist.
  receivers_.clear();
  const uint8_t stayHook = trigger ? kTriggerStayHook : kCollisionStayHook;
  for (auto& c : object.components())
    if (kind != Kind::Stay || c->Overrides(stayHook)) receivers_.emplace_back(c.get());
  const Ref<Collider2D> otherRef(other);
  for (size_t i = 0; i < receivers_.size(); ++i) {
    Component* c = receivers_[i].Get();
    if (!c || c->IsDestroying()) continue;
    if (trigger) {
      Collider2D* o = otherRef.Get();
      // An earlier handler may have removed the other collider; the remaining components are then
      // not called.
      if (!o) return;
      if (kind == Kind::Enter) c->OnTriggerEnter2D(*o);
      else if (kind == Kind::Stay) c->OnTriggerStay2D(*o);
      else c->OnTriggerExit2D(*o);
    } else {
      if (kind == Kind::Enter) c->OnCollisionEnter2D(*collision);
      else if (kind == Kind::Stay) c->OnCollisionStay2D(*collision);
      else c->OnCollisionExit2D(*collision);
    }
  }
}

}  // namespace rw
