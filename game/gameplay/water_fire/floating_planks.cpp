/*
 * Moves a plank back and forth between two markers. Update reads the position, chooses the heading
 * and runs the wait timer, while FixedUpdate does the moving and the sound; dir and isWait pass
 * the decisions from one to the other. Turning points are compared on the axis of travel alone, so
 * the markers' other coordinates have no effect.
 */
#include "game/gameplay/water_fire/floating_planks.h"

#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/audio/sound_manager.h"

namespace rw {

RW_ENUM_NAMES(FloatingPlanks::LoopType, "Horizontal", "Vertical");
RW_ENUM_NAMES(FloatingPlanks::DirectionType, "None", "Left", "Right", "Up", "Down");
RW_REGISTER_COMPONENT(FloatingPlanks);

void FloatingPlanks::Fields(FieldVisitor& v) {
  v("loopType", loopType);
  v("topPos", topPos);
  v("bottomPos", bottomPos);
  v("leftPos", leftPos);
  v("rightPos", rightPos);
  v("isMove", isMove);
  v("isRotate", isRotate);
  v("speed", speed);
  v("waitTime", waitTime);
  v("playSound", playSound);
  v("directionType", directionType);
}

// Sets directionType and dir together: the turn logic reads the first and the movement uses the
// second, so changing one alone would make them disagree.
void FloatingPlanks::Head(DirectionType way) {
  directionType = way;
  switch (way) {
    case DirectionType::Left: dir = {-1, 0, 0}; break;
    case DirectionType::Right: dir = {1, 0, 0}; break;
    case DirectionType::Up: dir = {0, 1, 0}; break;
    case DirectionType::Down: dir = {0, -1, 0}; break;
    case DirectionType::None: dir = {0, 0, 0}; break;
  }
}

// At a turning point: pause only when arriving from the way that led here.
void FloatingPlanks::Turn(DirectionType from, DirectionType to) {
  // The comparison must precede Head, which overwrites directionType. If the plank is still at or
  // past the marker on later frames, its heading is already `to`, so the pause is not started
  // again. A plank that begins there with no heading turns without pausing.
  if (directionType == from) isWait = true;
  Head(to);
}

void FloatingPlanks::OnDestroy() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopSound(soundInstance);
}

void FloatingPlanks::Update() {
  // This also holds a running wait, which continues from the time already counted once isMove is
  // true again.
  if (!isMove) return;
  if (isWait) {
    currentWaitTime += time().deltaTime;
    if (currentWaitTime >= waitTime) {
      isWait = false;
      // Cleared so that the next stop waits its full time.
      currentWaitTime = 0;
    }
  }
  const glm::vec3 at = transform().position();
  if (loopType == LoopType::Vertical)
    Vertical(at.y);
  else
    Horizontal(at.x);
}

void FloatingPlanks::Vertical(float y) {
  if (!topPos || !bottomPos) return;
  const float top = topPos->position().y, bottom = bottomPos->position().y;
  // A plank between the markers without a vertical heading is sent down; with dir left at zero it
  // would never reach a marker.
  if (y > bottom && y < top && directionType != DirectionType::Up && directionType != DirectionType::Down)
    Head(DirectionType::Down);
  if (y >= top)
    Turn(DirectionType::Up, DirectionType::Down);
  else if (y <= bottom)
    Turn(DirectionType::Down, DirectionType::Up);
}

void FloatingPlanks::Horizontal(float x) {
  if (!leftPos || !rightPos) return;
  const float left = leftPos->position().x, right = rightPos->position().x;
  if (x > left && x < right && directionType != DirectionType::Left && directionType != DirectionType::Right)
    Head(DirectionType::Right);
  if (x <= left) {
    Turn(DirectionType::Left, DirectionType::Right);
    if (isRotate) transform().SetEulerAngles({0, 180, 0});
  } else if (x >= right) {
    Turn(DirectionType::Right, DirectionType::Left);
    if (isRotate) transform().SetEulerAngles({0, 0, 0});
  }
}

void FloatingPlanks::FixedUpdate() {
  if (!isMove) return;
  SoundManager* sounds = SoundManager::instance.Get();
  if (isWait) {
    if (sounds && soundInstance) sounds->StopSound(soundInstance);
    return;
  }
  if (playSound && sounds && !soundInstance) soundInstance = sounds->MoveFloor();
  // dir has unit length on one axis, so speed 2 with a step of 0.02 seconds moves the plank 0.04
  // units.
  const glm::vec3 step = dir * speed * time().fixedDeltaTime;
  // A plank with a body moves through physics so that what stands on it rides along.
  if (auto* body = GetComponent<Rigidbody2D>(); body && body->simulated())
    body->MovePosition(body->position() + glm::vec2(step));
  else
    transform().Translate(step);
}

}  // namespace rw
