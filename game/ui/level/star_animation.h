#pragma once
#include <string>

#include "engine/assets/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace rw {

// A sparkle of stars that fade in, grow, turn and fade out around this object, in cycles.
class StarAnimation : public Behaviour {
 public:
  std::string fadeStar;  // template path; the copy is named "FadeStar"
  ObjectPool starPool;
  bool isPlaying = false;
  int starNum = 5;
  float starLastTime = 1.4f;
  float starInterval = 0.5f;
  float loopInterval = 1.5f;
  float offsetXMin = -70, offsetXMax = 70;
  float offsetYMin = -30, offsetYMax = 70;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Awake() override;
  void OnDisable() override;

  void StartPlay();
  void Stop();

 private:
  Routine Cycle();
  void Sparkle(GameObject& star);
  RoutineHandle routine_;
};

}  // namespace rw
