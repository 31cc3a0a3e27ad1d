#pragma once
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace rw {

class Rigidbody2D;
class SpriteRenderer;
struct TreasureData;

// A chest on the hero's way: stops the hero, offers this level's treasure piece on the reward
// screen, then wins the level, or with the area's map leads on to the area transition.
class Chest : public Behaviour {
 public:
  Ref<GameObject> chest_Open, chest_Close;
  Ref<Transform> treasure;
  Ref<SpriteRenderer> treasureLight;
  Color lightColor = Color::White();
  Ref<Transform> map;
  Ref<SpriteRenderer> mapLight;
  Ref<GameObject> rotateLight, rotateLight1;
  Ref<Transform> flyStartPoint, playerPoint;
  bool hasMap = false;
  Ref<Rigidbody2D> thisRigiidbody;

  static constexpr float kRayTurnSpeed = 60;  // degrees per second, the two rays in opposite ways

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // Grants this level's piece without the show (a skipped chest level).
  void SkipAddTreasure();
  // This level's piece: the area's reward index of the scene in the area's collection; null
  // (with an error line) when the level is not authored as a chest level.
  static TreasureData* LevelTreasure();

 private:
  void OpenSequence();
  void OnRewardClosed();
  void MapSequence();
  void ShowRays(Color tint);
  void HideRays();
  Tween Pulse(SpriteRenderer& light);

  glm::vec3 treasureScale_{1}, mapScale_{1};
  Tween pulse_;
  bool opened_ = false;
};

}  // namespace rw
