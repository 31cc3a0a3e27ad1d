#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace rw {

class Rigidbody2D;
class TargetController;

// A cabin that shuttles between two points for ever once started, carrying the hero on its
// first ride up.
class Elevator : public Behaviour {
 public:
  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  Ref<Rigidbody2D> rb2D;
  float duration = 1;  // one leg, seconds
  float waitTime = 1;  // stop at each end, seconds
  Ease ease = Ease::InOutCubic;
  bool isStarted = false;
  bool hasPlayerTrigger = true;
  Sequence seq;
  bool triggered = false;
  Ref<GameObject> soundInstance;
  Ref<TargetController> player;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  // Starts the cycle once; a cabin away from its start first goes back there.
  void StartMove();

 private:
  Tween MoveCabin(Transform& to, float seconds);
  void ArriveAtEnd();
  void SetSoundPaused(bool paused);
};

}  // namespace rw
