/*
 * Builds one endless pulse on Awake, then restarts it on enable and pauses it on disable.
 */
#include "game/ui/meta/btn_animation.h"

#include "engine/assets/field_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(BtnAnimation);

void BtnAnimation::Awake() {
  Transform& t = transform();
  Ref<Transform> self(&t);
  btnSeq = world().system<TweenManager>().CreateSequence();
  // Hiding can stop a pulse part-way, so each pass first resets the scale. Six yoyo legs of 0.2 s
  // make three swells to 1.1 and back: 1.2 s, then the rest.
  btnSeq.AppendCallback([self] { if (self) self->SetLocalScale(glm::vec3(1)); })
      .Append(DOScale(t, 1.1f, 0.2f).SetLoops(6, LoopType::Yoyo))
      .AppendInterval(1.5f)
      .SetLoops(-1, LoopType::Restart)
      .SetAutoKill(false)
      .SetTarget(t);
  btnSeq.Pause();
}

void BtnAnimation::OnEnable() { btnSeq.Restart(); }

void BtnAnimation::OnDisable() { btnSeq.Pause(); }

}  // namespace rw
