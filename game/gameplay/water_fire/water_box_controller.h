#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/gameplay/water_fire/water_box_pair.h"

namespace rw {

class HingeJoint2D;
class SkinData;

// Shows the water box look that matches the worn skin.
class WaterBoxController : public Behaviour {
 public:
  std::vector<WaterBoxPair> waterBoxPairs;
  Ref<HingeJoint2D> ropeLinkTop;
  Ref<HingeJoint2D> ropeLinkBottom;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the pair of the skin's id, ties the links to its body and hides every other pair.
  void ChangeSkin(SkinData& data);

 private:
  EventId changeSkinId_ = 0;
};

}  // namespace rw
