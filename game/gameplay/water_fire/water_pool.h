#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"

namespace rw {

// A pool that puts out fires falling in; filled with sand it becomes a floor for good.
class WaterPool : public Behaviour, public IKillInterface {
 public:
  Ref<GameObject> sandFloor;  // a sibling, shown in the pool's place

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  // Filled in: the pool hides and its sand floor shows.
  void Kill() override;
};

}  // namespace rw
