/*
 * Turns authored point pairs and run-time requests into rope objects; both go through MakeRope,
 * which creates the object and generates the links. The first manager to wake becomes Instance
 * before it builds its presets, because Rope::Generate needs Instance.
 */
#include "game/gameplay/rope/rope_manager.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "game/gameplay/rope/rope.h"

namespace rw {

RW_REGISTER_COMPONENT(RopeManager);

void RopeManager::RopePreset::Fields(FieldVisitor& v) {
  v.Required("pointA", pointA);
  v.Required("pointB", pointB);
  v("catenary", catenary);
}

void RopeManager::Fields(FieldVisitor& v) {
  v("dencity", dencity);
  v("ropeChainTemplate", ropeChainTemplate);
  v("ropeRendererTemplate", ropeRendererTemplate);
  v("ropes", ropes);
  v("SkipFade", SkipFade);
}

void RopeManager::Awake() {
  if (!Instance)
    Instance = this;
  else if (Instance.Get() != this)
    world().Destroy(gameObject());
  for (size_t i = 0; i < ropes.size(); ++i)
    MakeRope("Rope " + std::to_string(i + 1), ropes[i].pointA.Get(), ropes[i].pointB.Get(), ropes[i].catenary);
}

Rope& RopeManager::CreateRope(Transform* nodeA, Transform* nodeB, float catenary) {
  // The new rope is not added to the presets, so with two presets each call yields "Rope 3": the
  // name does not identify a rope.
  return MakeRope("Rope " + std::to_string(ropes.size() + 1), nodeA, nodeB, catenary);
}

Rope& RopeManager::MakeRope(const std::string& name, Transform* a, Transform* b, float catenary) {
  Rope& rope = world().CreateObject(name).AddComponent<Rope>();
  rope.Generate(a, b, catenary);
  return rope;
}

}  // namespace rw
