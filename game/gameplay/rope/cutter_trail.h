#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"

namespace rw {

class LineRenderer;

// The blade's trail: the cutter's recent positions drawn as a tapering line, newest end widest.
class CutterTrail : public Behaviour {
 public:
  float lifetime = 0.12f;  // seconds a point stays in the trail
  int maxPoints = 24;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double time;
  };
  Ref<LineRenderer> line_;
  std::vector<Point> points_;
};

}  // namespace rw
