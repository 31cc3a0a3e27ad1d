#include "game/gameplay/traps/saw.h"

#include "engine/assets/field_codec.h"
#include "engine/physics/hinge_joint_2d.h"
#include "game/gameplay/traps/move_loop.h"

namespace rw {

RW_REGISTER_COMPONENT(Saw);

void Saw::Fields(FieldVisitor& v) { v("Link", Link); }

void Saw::Awake() { loop_ = GetComponent<MoveLoop>(); }

// The hinges are read every frame: a rope ties itself to the saw after the saw wakes.
void Saw::Update() {
  if (!loop_ || !Link) return;
  for (HingeJoint2D* hinge : Link->GetComponents<HingeJoint2D>())
    if (!hinge->connectedBody()) {
      loop_->SetEnabled(true);
      return;
    }
}

}  // namespace rw
