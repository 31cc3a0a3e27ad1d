/*
 * Moves a cabin between two points with one endlessly looping tween sequence and carries the hero
 * on it. Awake builds the sequence paused; OnEnable plays it if isStarted is set, otherwise
 * StartMove sets it going, after bringing the cabin to startPoint if it is elsewhere. The hero
 * becomes a child of the elevator on entering the trigger and is let go when the cabin arrives at
 * endPoint.
 */
#include "game/gameplay/traps/elevator.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/hero/target_controller.h"

namespace rw {

RW_REGISTER_COMPONENT(Elevator);

void Elevator::Fields(FieldVisitor& v) {
  v("startPoint", startPoint);
  v("endPoint", endPoint);
  v("rb2D", rb2D);
  v("duration", duration);
  v("waitTime", waitTime);
  v("ease", ease);
  v("isStarted", isStarted);
  v("hasPlayerTrigger", hasPlayerTrigger);
}

Tween Elevator::MoveCabin(Transform& to, float seconds) {
  // The callbacks hold a Ref and test it, because the body can be destroyed while the tween
  // exists.
  Ref<Rigidbody2D> body = rb2D;
  // Read once, so moving the point later does not change a tween already made.
  const glm::vec2 end(to.position());
  return world()
      .system<TweenManager>()
      .To<glm::vec2>(*rb2D, [body] { return body ? body->position() : glm::vec2(0); },
                     [body](const glm::vec2& p) { if (body) body->MovePosition(p); }, end, seconds)
      .SetEase(ease);
}

void Elevator::Awake() {
  if (!rb2D || !startPoint || !endPoint) {
    Log::Error("Elevator {}: rb2D, startPoint and endPoint must all be set", name());
    return;
  }
  if (SoundManager* sounds = SoundManager::instance.Get()) soundInstance = sounds->MoveFloor();
  SetSoundPaused(true);
  Ref<Elevator> self(this);
  auto sound = [self](bool paused) {
    return [self, paused] { if (self) self->SetSoundPaused(paused); };
  };
  seq = world().system<TweenManager>().CreateSequence();
  // With a duration of 4 and a waitTime of 1, a loop lasts 10 seconds: 4 out, 1 waiting, 4 back
  // and 1 waiting.
  seq.AppendCallback(sound(false))
      .Append(MoveCabin(*endPoint, duration).OnComplete([self] { if (self) self->ArriveAtEnd(); }))
      .AppendInterval(waitTime)
      .AppendCallback(sound(false))
      .Append(MoveCabin(*startPoint, duration).OnComplete(sound(true)))
      .AppendInterval(waitTime)
      .SetLoops(-1)
      .SetTarget(*this);
  seq.Pause();
}

void Elevator::SetSoundPaused(bool paused) {
  auto* source = soundInstance ? soundInstance->GetComponent<AudioSource>() : nullptr;
  if (!source) return;
  if (paused)
    source->Pause();
  else
    source->UnPause();
}

void Elevator::ArriveAtEnd() {
  SetSoundPaused(true);
  // This runs on each loop; clearing onElevate below keeps later arrivals from reparenting a hero
  // already let go.
  if (!hasPlayerTrigger || !player || !player->onElevate) return;
  player->onElevate = false;
  player->transform().SetParent(transform().root());
}

void Elevator::OnEnable() {
  if (isStarted) seq.Play();
}

void Elevator::OnDisable() { seq.Pause(); }

void Elevator::OnDestroy() {
  if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopSound(soundInstance);
  seq.Kill();
}

void Elevator::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Player") || !hasPlayerTrigger || triggered) return;
  auto* hero = other.GetComponentInParent<TargetController>();
  if (!hero) return;
  // Not reset here, so later entries do not attach the hero again.
  triggered = true;
  player = hero;
  hero->onElevate = true;
  hero->transform().SetParent(&transform());
}

namespace {
// The parameters are taken by value because the coroutine runs on after its caller has returned.
Routine PlayAfterRealtime(Sequence seq, float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  seq.Play();
}
}  // namespace

void Elevator::StartMove() {
  if (isStarted || !rb2D) return;
  isStarted = true;
  const glm::vec2 start(startPoint->position()), end(endPoint->position());
  // The sequence begins with the leg to endPoint, so a cabin that is elsewhere first travels to
  // startPoint.
  if (rb2D->position() == start) {
    seq.Play();
    return;
  }
  const float leg = glm::distance(end, start);
  // The part of a full leg to travel back: 3 units away on a leg of 12 gives 0.25, so a duration
  // of 4 makes the return take 1 second. Coinciding points give 0 instead of a division by zero.
  const float f = leg > 0 ? glm::distance(glm::vec2(transform().position()), start) / leg : 0;
  Log::Debug("StartMove: {}", f);
  Ref<Elevator> self(this);
  MoveCabin(*startPoint, f * duration)
      .OnStart([self] { if (self) self->SetSoundPaused(false); })
      .OnComplete([self] {
        if (!self) return;
        self->SetSoundPaused(true);
        self->StartRoutine(PlayAfterRealtime(self->seq, self->waitTime));
      });
}

}  // namespace rw
