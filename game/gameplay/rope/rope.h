#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rw {

class RopeRenderer;

// A chain of hinged links between two transforms, drawn as one smooth line. Made whole by
// Generate and never changed: a cut replaces it by two new ropes.
class Rope : public Behaviour {
 public:
  Ref<Transform> targetA;
  Ref<Transform> targetB;
  float wireCatenary = 20;  // larger is straighter
  float survivalTimer = 0;  // seconds since made or since the last accepted cut attempt
  float dencity = 1;        // link spacing, world units
  std::vector<glm::vec3> chainPositions;
  Ref<RopeRenderer> ropeRenderer;
  std::vector<Ref<Transform>> chainList;  // targetA, the links in order, targetB
  std::string ropeChainTemplate;

  static constexpr float kMinAge = 0.3f;    // seconds before a rope can be cut
  static constexpr float kCutCatenary = 100;

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void OnDestroy() override;

  // Builds the links from a to b; needs RopeManager::Instance.
  void Generate(Transform* a, Transform* b, float catenary);
  // Cuts at `chain` (a link of this rope): the part tied to targetA stays, the rest fades.
  void Cut(Transform* chain, glm::vec3 cutPoint);
  bool CanBeCut() const { return survivalTimer >= kMinAge; }
  void Fade();

 private:
  void ComputePositions();
  void CreateLinks();
  GameObject& MakeLooseLink(const Transform& at);
  Rope& MakePart(const std::string& name, Transform* a, Transform* b);
  void SubscribeFade(Transform* end, int slot);
  void UnsubscribeFade();
  void PlayCutSound();

  Ref<Transform> fadeSources_[2];
  EventId fadeIds_[2] = {0, 0};
};

}  // namespace rw
