/*
 * Carries a Transporter from this portal to `another`: it shrinks along a spiral, is moved to the
 * partner's centre and grows back there. The Transporter's two flags hold the state between the
 * trigger callbacks and the tweens. inTransit makes both callbacks ignore the object during the
 * trip, and transported then blocks a new trip until it leaves a portal's trigger.
 */
#include "game/gameplay/traps/transition_child_trigger.h"

#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/transform_tweens.h"
#include "game/gameplay/traps/transporter.h"

namespace rw {

RW_REGISTER_COMPONENT(TransitionChildTrigger);

void TransitionChildTrigger::Fields(FieldVisitor& v) {
  v("another", another);
  v("cc", cc);
}

void TransitionChildTrigger::Awake() {
  if (!cc) cc = GetComponent<CircleCollider2D>();
}

glm::vec3 TransitionChildTrigger::Center() const {
  const glm::vec2 offset = cc ? cc->offset() : glm::vec2(0);
  return transform().position() + glm::vec3(offset, 0);
}

std::vector<glm::vec3> TransitionChildTrigger::SpiralPath() const {
  static const glm::vec3 kTurns[4] = {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}};
  const glm::vec3 c = Center();
  const float r = cc ? cc->radius() : 0.5f;
  std::vector<glm::vec3> path;
  // Steps left, down, right and up in turn, each at 0.9 times the previous radius: with radius 1
  // the points lie 0.9, 0.81 and 0.729 from the centre, and the sixteenth about 0.185.
  for (int k = 0; k < 16; ++k) path.push_back(c + kTurns[k % 4] * (r * std::pow(0.9f, static_cast<float>(k + 1))));
  path.push_back(c);
  return path;
}

void TransitionChildTrigger::OnTriggerEnter2D(Collider2D& other) {
  auto* carried = other.GetComponent<Transporter>();
  if (!carried || carried->transported || carried->inTransit) return;
  carried->inTransit = true;
  carried->SetTrigger(true);
  Ref<Rigidbody2D> body = other.attachedRigidbody();
  if (body) {
    body->SetVelocity({0, 0});
    body->SetIsKinematic(true);
  }
  Transform& placement = carried->transform();
  DOPath(placement, SpiralPath(), kSwallowSeconds, PathType::CatmullRom, 10).SetEase(Ease::InQuad);
  // The callbacks run seconds later, so they capture references they can test: the object, its
  // body or the partner may be gone by then. The partner is fixed here, before the trip starts.
  Ref<Transporter> who(carried);
  Ref<TransitionChildTrigger> exit = another;
  DOScale(placement, 0.0f, kSwallowSeconds).SetEase(Ease::InQuad).OnComplete([who, exit, body] {
    if (!who) return;
    who->transported = true;
    Ref<Transform> t(who->transform());
    DOScale(who->transform(), 1.0f, kGrowSeconds)
        .SetDelay(kCarryDelay)
        .OnStart([t, exit, body] {
          // Without a partner the position is left alone, and the object grows back where its
          // spiral ended.
          if (!exit || !t) return;
          const glm::vec3 at = exit->Center();
          t->SetPosition(at);
          if (body) body->SetPosition(glm::vec2(at));
        })
        .OnComplete([who, body] {
          if (who) who->inTransit = false;
          if (body) body->SetIsKinematic(false);
        });
  });
}

void TransitionChildTrigger::OnTriggerExit2D(Collider2D& other) {
  auto* carried = other.GetComponent<Transporter>();
  // Becoming a trigger, being made kinematic and moved ends the body's contacts: none of that is
  // leaving, and the body stays a trigger until it has grown back in the partner.
  if (!carried || carried->inTransit) return;
  // A real exit makes the object eligible for portals again and its collider solid.
  carried->transported = false;
  carried->SetTrigger(false);
}

}  // namespace rw
