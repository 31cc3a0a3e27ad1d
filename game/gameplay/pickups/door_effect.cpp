#include "game/gameplay/pickups/door_effect.h"

#include "engine/assets/codecs.h"
#include "engine/tween/transform_tweens.h"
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
  isStartPlay = door3 && !door3->activeSelf();
  Ref<DoorEffect> self(this);
  DOScale(transform(), 1.5f, 0.5f).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete([self] {
    if (self && self->isStartPlay) self->StartEffect();
  });
}

void DoorEffect::StartEffect() {
  const std::string area = LevelManager::Instance().CurrentArea();
  Ref<GameObject>& effect = area == "2" ? effect2 : area == "3" ? effect3 : effect1;
  if (effect) effect->SetActive(true);
}

}  // namespace rw
