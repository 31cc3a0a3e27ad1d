/*
 * Builds a rope as a chain of hinged links between two ends and splits it when cut. Generate takes
 * its templates and spacing from RopeManager, ComputePositions lays points along a sagging curve,
 * and CreateLinks puts a link on each. Cut builds two new ropes through the same Generate, one on
 * each side of the link hit, and destroys this one. A rope tied to a water box also listens for
 * its fade event until it is cut, faded or destroyed.
 */
#include "game/gameplay/rope/rope.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_interfaces.h"
#include "game/gameplay/rope/rope_fade_source.h"
#include "game/gameplay/rope/rope_manager.h"
#include "game/gameplay/rope/rope_renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(Rope);

void Rope::Fields(FieldVisitor& v) {
  v("targetA", targetA);
  v("targetB", targetB);
  v("wireCatenary", wireCatenary);
  v("survivalTimer", survivalTimer);
  v("dencity", dencity);
  v("chainPositions", chainPositions);
  v("ropeRenderer", ropeRenderer);
  v("chainList", chainList);
  v("ropeChainTemplate", ropeChainTemplate);
}

void Rope::Update() {
  // The smooth line is only for the picture.
  if (RopeRenderer* r = ropeRenderer.Get(); r && world().drawing()) r->DrawRope(chainList);
  // Cut compares this age with kMinAge, so it advances even when nothing is drawn.
  survivalTimer += time().deltaTime;
}

// A rope removed without fading must not stay on a water box's event.
void Rope::OnDestroy() { UnsubscribeFade(); }

void Rope::Generate(Transform* a, Transform* b, float catenary) {
  RopeManager* manager = RopeManager::Instance.Get();
  if (!manager) {
    Log::Error("Rope '{}': no RopeManager in the scene, the rope is not built", name());
    return;
  }
  GameObject& drawer = Assets::Of(world()).Instantiate(manager->ropeRendererTemplate, &transform());
  ropeRenderer = drawer.GetComponent<RopeRenderer>();
  // Only logged: Update and Fade test ropeRenderer, so the links are still built, just not drawn.
  if (!ropeRenderer) Log::Error("Rope '{}': template '{}' has no RopeRenderer", name(), manager->ropeRendererTemplate);
  targetA = a;
  targetB = b;
  wireCatenary = catenary;
  ropeChainTemplate = manager->ropeChainTemplate;
  dencity = manager->dencity;
  SubscribeFade(a, 0);
  SubscribeFade(b, 1);
  // Comes after the assignments above, since it reads both targets, the catenary and the spacing;
  // CreateLinks then needs its positions and the link template.
  ComputePositions();
  CreateLinks();
}

void Rope::ComputePositions() {
  chainPositions.clear();
  // The list left empty here makes CreateLinks return before it touches either end.
  if (!targetA || !targetB || dencity <= 0) return;
  const glm::vec3 A = targetA->position(), B = targetB->position();
  const float d = glm::distance(A, B), s = dencity, w = wireCatenary;
  // Whole steps only: d = 1.1 with s = 0.25 gives n = 4 and five points, at 0, 0.25, 0.5, 0.75 and
  // 1.1, so the last gap takes up the remainder.
  const int n = static_cast<int>(d / s);
  const glm::vec3 u = d > 0 ? (B - A) / d : glm::vec3(0);
  chainPositions.assign(n + 1, A);
  // When d is shorter than s, n is 0 and the single point becomes B.
  chainPositions[n] = B;
  for (int i = 1; i < n; ++i) {
    glm::vec3 p = A + u * (s * i);
    // The drop below the straight line, zero at both ends and largest in the middle. For d = 2 and
    // w = 1 the middle sinks by cosh(1) - cosh(0), about 0.54; a larger w gives a flatter rope.
    p.y -= w * std::cosh(d / (2 * w)) - w * std::cosh((s * i - d / 2) / w);
    chainPositions[i] = p;
  }
}

void Rope::CreateLinks() {
  if (chainPositions.empty()) return;
  Rigidbody2D* prev = targetA->GetComponent<Rigidbody2D>();
  // Both ends join the list besides the links, so the drawn line reaches them: five positions give
  // seven entries.
  chainList.push_back(targetA);
  for (const glm::vec3& p : chainPositions) {
    GameObject& link = Assets::Of(world()).Instantiate(ropeChainTemplate, &transform());
    link.transform().SetPosition(p);
    link.transform().SetRotation(glm::quat(1, 0, 0, 0));
    chainList.push_back(&link.transform());
    HingeJoint2D* joint = link.GetComponent<HingeJoint2D>();
    if (!joint) {
      Log::Error("Rope '{}': link template '{}' has no HingeJoint2D", name(), ropeChainTemplate);
    } else {
      // Without a body at A the link hangs from the world where its anchor lies now, not from
      // the template's connected anchor read as a world point.
      if (!prev) joint->SetConnectedAnchor(glm::vec2(link.transform().TransformPoint(glm::vec3(joint->anchor(), 0))));
      joint->SetConnectedBody(prev);
      joint->SetAutoConfigureConnectedAnchor(false);
    }
    // Each hinge connects back to the body before it, so the chain is built in order from A.
    prev = link.GetComponent<Rigidbody2D>();
  }
  chainList.push_back(targetB);
  // The links' own hinges only reach backwards, so the last connection needs a joint on B itself.
  targetB->gameObject().AddComponent<HingeJoint2D>().SetConnectedBody(prev);
}

void Rope::Cut(Transform* chain, glm::vec3 /*cutPoint*/) {
  // Also turns away repeat calls from one sweep while the age, reset below, is still under
  // kMinAge.
  if (survivalTimer < kMinAge) return;
  UnsubscribeFade();
  for (Transform* end : {targetA.Get(), targetB.Get()})
    if (end)
      if (auto* trigger = end->gameObject().GetComponent<ITrigerInterface>()) trigger->Trigger();
  survivalTimer = 0;
  const auto it = std::find_if(chainList.begin(), chainList.end(), [chain](const Ref<Transform>& t) { return t == chain; });
  // A transform that is not in this rope's list ends the cut here, with the ends already triggered
  // and the age reset, but no parts made.
  if (!chain || it == chainList.end()) return;
  PlayCutSound();
  Transform& at = **it;
  RopeManager* manager = RopeManager::Instance.Get();
  // Each part needs an end of its own at the cut, so two loose links are made where the hit link
  // lies.
  Transform& left = MakeLooseLink(at).transform();
  MakePart(gameObject().name + " Cut Left", targetA.Get(), &left);
  Transform& right = MakeLooseLink(at).transform();
  Rope& rightRope = MakePart(gameObject().name + " Cut Right", &right, targetB.Get());
  // The left part stays on A. The right one goes at once when SkipFade is set and otherwise fades,
  // also when there is no manager.
  if (manager && manager->SkipFade)
    world().Destroy(rightRope.gameObject());
  else
    rightRope.Fade();
  world().Destroy(gameObject());
}

GameObject& Rope::MakeLooseLink(const Transform& at) {
  GameObject& link = Assets::Of(world()).Instantiate(ropeChainTemplate, &transform());
  link.transform().SetPosition(at.position());
  link.transform().SetRotation(at.rotation());
  if (HingeJoint2D* joint = link.GetComponent<HingeJoint2D>()) {
    joint->SetEnabled(false);  // let go now: the destroy lands only at the end of the frame
    world().Destroy(*joint);
  }
  return link;
}

Rope& Rope::MakePart(const std::string& name, Transform* a, Transform* b) {
  // Created without a parent, so the part is not destroyed along with the rope that was cut.
  Rope& part = world().CreateObject(name).AddComponent<Rope>();
  part.Generate(a, b, kCutCatenary);
  return part;
}

void Rope::PlayCutSound() {
  if (SoundManager* sound = SoundManager::instance.Get()) sound->Cut();
}

void Rope::Fade() {
  UnsubscribeFade();
  // Only sets the flag; the fading itself is left to the renderer.
  if (RopeRenderer* r = ropeRenderer.Get()) r->isFading = true;
}

void Rope::SubscribeFade(Transform* end, int slot) {
  if (!end || !end->gameObject().CompareTag("WaterBox")) return;
  auto* source = end->gameObject().GetComponent<IRopeFadeSource>();
  if (!source) return;
  // The callback holds a Ref instead of a plain pointer, so an event raised after the rope is gone
  // does nothing.
  Ref<Rope> self = this;
  fadeSources_[slot] = end;
  fadeIds_[slot] = source->OnRopeFade().Subscribe([self] {
    if (Rope* rope = self.Get()) rope->Fade();
  });
}

void Rope::UnsubscribeFade() {
  for (int i = 0; i < 2; ++i) {
    Transform* end = fadeSources_[i].Get();
    // The end may have been destroyed meanwhile, so its source is looked up again; an id of zero
    // means nothing is subscribed in that slot.
    if (end && fadeIds_[i])
      if (auto* source = end->gameObject().GetComponent<IRopeFadeSource>()) source->OnRopeFade().Unsubscribe(fadeIds_[i]);
    // Cleared so that a second call finds nothing to undo, as when Cut is followed by OnDestroy.
    fadeSources_[i] = nullptr;
    fadeIds_[i] = 0;
  }
}

}  // namespace rw
