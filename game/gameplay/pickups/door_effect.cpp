/*
 * Awake queues a one-second delay, after which Pulse scales the door's child objects up to
 * kPulseScale and back, and on completion StartEffect may switch on one of three effect objects,
 * picked by the current area. The callbacks hold a Ref to the component and test it, because a
 * queued tween can outlive the door.
 */
#include "game/gameplay/pickups/door_effect.h"

#include <memory>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/core/level_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(DoorEffect);

void DoorEffect::Fields(FieldVisitor& v) {
  v("effect1", effect1);
  v("effect2", effect2);
  v("effect3", effect3);
  v("door3", door3);
}

void DoorEffect::Awake() {
  // Read once, at wake: the pulse leads on to the effect when door3 is set and inactive at this
  // moment.
  isStartPlay = door3 && !door3->activeSelf();
  Ref<DoorEffect> self(this);
  // The door's place is read when the pulse starts: a copy is placed after it wakes.
  world().system<TweenManager>().CreateSequence().AppendInterval(1).AppendCallback([self] {
    if (self) self->Pulse();
  }).SetTarget(transform());
}

void DoorEffect::Pulse() {
  // The door's pictures pulse, not the door: its place and its trigger stay as authored.
  const float side = transform().localPosition().x >= 0 ? 1 : -1;
  // The fixed point of the scaling. With the door at x = 2 and a half width of 0.5 it is (0.5, 0),
  // so a child at x = 0 moves to 0.5 - 0.5 * 1.15 = -0.075, inward.
  const glm::vec3 corner(side * HalfWidth(), 0, 0);
  struct Part {
    Ref<Transform> transform;
    glm::vec3 position, scale;
  };
  // Rest poses are taken once and every step is computed from them, so the scaling does not build
  // up from frame to frame.
  auto parts = std::make_shared<std::vector<Part>>();
  for (Transform* child : transform().children())
    parts->push_back({Ref<Transform>(child), child->localPosition(), child->localScale()});
  auto grow = std::make_shared<float>(1);
  Ref<DoorEffect> self(this);
  world().system<TweenManager>()
      .To<float>(
          transform(), [grow] { return *grow; },
          [grow, parts, corner](const float& k) {
            *grow = k;
            for (const Part& p : *parts) {
              if (!p.transform) continue;
              p.transform->SetLocalPosition(corner + (p.position - corner) * k);
              p.transform->SetLocalScale(p.scale * k);
            }
          },
          kPulseScale, 0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([self] {
        if (self && self->isStartPlay) self->StartEffect();
      });
}

float DoorEffect::HalfWidth() const {
  const Transform* frame = transform().Find("Frame");
  const SpriteRenderer* picture = frame ? frame->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  // Zero without a Frame child, renderer or sprite, which makes the pulse grow about the door's
  // origin.
  return picture && picture->sprite ? picture->sprite->size().x / 2 : 0;
}

void DoorEffect::StartEffect() {
  const std::string area = LevelManager::Instance().CurrentArea();
  Ref<GameObject>& effect = area == "2" ? effect2 : area == "3" ? effect3 : effect1;
  if (effect) effect->SetActive(true);
}

}  // namespace rw
