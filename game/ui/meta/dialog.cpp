/*
 * Awake builds the entrance and the pulse ahead of time and pauses both. Start plays the entrance,
 * whose last callback sets off the pulse, and the pulse's completion shrinks the bubble back to
 * its rest position.
 */
#include "game/ui/meta/dialog.h"

#include "engine/assets/field_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(Dialog);

void Dialog::Awake() {
  Transform& t = transform();
  m_Transform.Reset(&t);
  t.SetLocalScale(glm::vec3(0));
  t.SetLocalPosition(kRestPosition);
  Ref<Transform> self(&t);
  // Four yoyo legs of 0.5 s make two pulses in 2 s, and the even count ends at the scale the pulse
  // began with.
  scaleTween = DOScale(t, 3, 0.5f).SetLoops(4, LoopType::Yoyo).SetAutoKill(false).OnComplete([self] {
    if (!self) return;
    DOScale(*self, 0, 0.5f);
    DOLocalMove(*self, kRestPosition, 0.5f);
  });
  scaleTween.Pause();
  Tween pulse = scaleTween;
  seq = world().system<TweenManager>().CreateSequence();
  seq.Append(DOScale(t, 2, 0.5f))
      .Join(DOLocalMove(t, kShownPosition, 0.5f))
      .AppendInterval(1)
      .AppendCallback([pulse]() mutable { pulse.Play(); })
      .SetDelay(1)
      .SetTarget(t);
  seq.Pause();
}

void Dialog::Start() { seq.Play(); }

}  // namespace rw
