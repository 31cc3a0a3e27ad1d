#include "game/gameplay/traps/saw.h"

#include "engine/assets/codecs.h"
#include "engine/physics/hinge_joint_2d.h"
#include "game/gameplay/traps/move_loop.h"

namespace rw {

RW_REGISTER_COMPONENT(Saw);

void Saw::Fields(FieldVisitor& v) { v("Link", Link); }

void Saw::Awake() {
  loop_ = GetComponent<MoveLoop>();
  if (Link)
    for (HingeJoint2D* hinge : Link->GetComponents<HingeJoint2D>()) hinges_.emplace_back(hinge);
}

void Saw::Update() {
  if (!loop_) return;
  for (auto& hinge : hinges_)
    if (!hinge || !hinge->connectedBody()) {
      loop_->SetEnabled(true);
      return;
    }
}

}  // namespace rw
