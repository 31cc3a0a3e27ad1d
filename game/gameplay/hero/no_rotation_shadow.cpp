/*
 * Follows a source transform at the world offset measured in Start, taking either its own starting
 * rotation or the source's current one each frame. Without a source the object stays as it is.
 */
#include "game/gameplay/hero/no_rotation_shadow.h"

#include "engine/assets/field_codec.h"

namespace rw {

RW_REGISTER_COMPONENT(NoRotationShadow);

void NoRotationShadow::Fields(FieldVisitor& v) {
  v("m_shadowSrc", m_shadowSrc);
  v("isStopRotate", isStopRotate);
}

void NoRotationShadow::Start() {
  m_rotation = transform().rotation();
  if (Transform* src = m_shadowSrc.Get()) m_deltaPos = transform().position() - src->position();
}

void NoRotationShadow::Update() {
  Transform* src = m_shadowSrc.Get();
  if (!src) return;
  transform().SetRotation(isStopRotate ? m_rotation : src->rotation());
  transform().SetPosition(src->position() + m_deltaPos);
}

}  // namespace rw
