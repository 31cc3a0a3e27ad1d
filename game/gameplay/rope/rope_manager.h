#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace rw {

class Rope;

// Builds the level's authored ropes and every rope made at run time.
class RopeManager : public Behaviour {
 public:
  struct RopePreset {
    Ref<Transform> pointA;
    Ref<Transform> pointB;
    float catenary = 20;
    void Fields(FieldVisitor& v);
  };

  static inline Ref<RopeManager> Instance;

  float dencity = 1;               // link spacing, world units
  std::string ropeChainTemplate;   // the link template
  std::string ropeRendererTemplate;
  std::vector<RopePreset> ropes;
  bool SkipFade = false;           // remove the cut-off part at once instead of fading it

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  // A new rope object named after the presets ("Rope <count + 1>"), generated between the nodes.
  Rope& CreateRope(Transform* nodeA, Transform* nodeB, float catenary);

 private:
  Rope& MakeRope(const std::string& name, Transform* a, Transform* b, float catenary);
};

}  // namespace rw
