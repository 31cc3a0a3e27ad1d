/*
 * Builds one relative local-space tween in Awake and starts it; later start and stop calls only
 * play or pause that same tween.
 */
#include "game/gameplay/traps/moving_platform.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/tween/transform_tweens.h"

namespace rw {

RW_ENUM_NAMES(MovingPlatform::MoveType, "Once", "BackAndForce", "Loop");
RW_REGISTER_COMPONENT(MovingPlatform);

void MovingPlatform::Fields(FieldVisitor& v) {
  v("speed", speed);
  v("direction", direction);
  v("offset", offset);
  v("moveType", moveType);
}

void MovingPlatform::Awake() {
  // A speed of zero or less would make an endless leg; it stands still instead.
  if (speed <= 0) {
    Log::Warning("MovingPlatform {}: speed {} must be above 0", name(), speed);
    return;
  }
  // The last argument is the duration, so offset 6 at speed 2 takes 3 seconds. The speed is in
  // units per second only if direction has length 1.
  tween = DOBlendableLocalMoveBy(transform(), direction * offset, offset / speed);
  if (moveType == MoveType::BackAndForce) tween.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  if (moveType == MoveType::Loop) tween.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  tween.Pause();
  StartMoving();
}

// An endless tween would otherwise go on after its transform is gone.
void MovingPlatform::OnDestroy() { tween.Kill(); }

}  // namespace rw
