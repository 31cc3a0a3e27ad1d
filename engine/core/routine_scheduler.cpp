/*
 * Keeps a list of coroutine states and resumes each one when what it waits for has come. Start
 * runs a routine up to its first wait, where the awaiter finds its state through the promise and
 * Suspend records the wait. ResumeFixed and ResumeFrame later collect the due ones by id and hand
 * them to Resume. Stopping sets a flag, and Reap frees flagged frames once depth_ shows that no
 * routine is executing, so a routine may stop itself.
 */
#include "engine/core/routine_scheduler.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace rw {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
  if (state) state->stopped = true;
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState* state = parent.promise().state;
  RoutineScheduler* scheduler = state ? state->owner ? &state->owner->world().routines() : nullptr : nullptr;
  // Without a state or a living owner the child cannot be scheduled. Release has already handed
  // its frame to this awaiter, so it is destroyed here, and returning false lets the parent carry
  // on at once.
  if (!scheduler) {
    child.destroy();
    return false;
  }
  const uint64_t id = scheduler->StartChild(*state, child);
  // The child may have finished synchronously; then carry on at once.
  return id != 0;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* state = h.promise().state;
  if (state && state->owner) state->owner->world().routines().Suspend(*state, kind, seconds, std::move(until));
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("StartRoutine: {} is inactive; the routine does not start", owner.name());
    h.destroy();
    return {};
  }
  auto state = std::make_unique<RoutineState>();
  owner.startedRoutines_ = true;
  state->id = ++nextId_;
  state->handle = h;
  state->owner.Reset(&owner);
  // The state lives on the heap, so this pointer stays valid while routines_ grows and moves its
  // unique_ptrs.
  h.promise().state = state.get();
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  // Copied first: a routine that ends before its first wait can be reaped inside Resume, and s
  // goes with it. The caller then holds a non-zero handle for which IsRunning is false.
  const uint64_t id = s.id;
  Resume(s);
  return {id};
}

uint64_t RoutineScheduler::StartChild(RoutineState& parent, Routine::Handle child) {
  auto state = std::make_unique<RoutineState>();
  state->id = ++nextId_;
  state->handle = child;
  state->owner = parent.owner;
  state->parent = parent.id;
  child.promise().state = state.get();
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  parent.wait = WaitKind::Child;
  const uint64_t id = s.id;
  Resume(s);
  if (!Find(id) || Find(id)->handle.done()) {
    parent.wait = WaitKind::None;
    return 0;
  }
  return id;
}

void RoutineScheduler::Suspend(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> until) {
  const Time& t = world_.time();
  s.wait = kind;
  s.frameSuspended = t.frameCount;
  s.fixedStepSuspended = t.fixedStepCount;
  s.until = std::move(until);
  // Half a second asked for at game time 2.0 gives 2.5. Due reads this value for the two timed
  // kinds only.
  s.wakeAt = kind == WaitKind::RealSeconds ? t.realtimeSinceStartup + seconds : t.time + seconds;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.stopped || !s.handle || s.handle.done()) return;
  s.wait = WaitKind::None;
  s.running = true;
  ++depth_;
  s.handle.resume();
  --depth_;
  s.running = false;
  if (s.handle.done() && !s.stopped) {
    s.stopped = true;
    if (RoutineState* parent = Find(s.parent); parent && parent->wait == WaitKind::Child) Resume(*parent);
  }
  Reap();
}

bool RoutineScheduler::Due(const RoutineState& s) const {
  const Time& t = world_.time();
  switch (s.wait) {
    // Strictly later, so a routine that suspends during Update of frame 10 is passed over by
    // ResumeFrame in frame 10 and runs in frame 11.
    case WaitKind::Frame: return t.frameCount > s.frameSuspended;
    case WaitKind::GameSeconds: return t.time + 1e-9 >= s.wakeAt;
    case WaitKind::RealSeconds: return t.realtimeSinceStartup + 1e-9 >= s.wakeAt;
    case WaitKind::Until: return s.until && s.until();
    default: return false;
  }
}

void RoutineScheduler::ResumeFixed() {
  const size_t count = routines_.size();
  // Ids rather than pointers, because a resumed routine may add routines or cause others to be
  // freed.
  std::vector<uint64_t> due;
  for (size_t i = 0; i < count; ++i)
    if (routines_[i]->wait == WaitKind::FixedStep && !routines_[i]->stopped &&
        routines_[i]->fixedStepSuspended < world_.time().fixedStepCount) due.push_back(routines_[i]->id);
  for (uint64_t id : due)
    if (RoutineState* s = Find(id)) Resume(*s);
}

void RoutineScheduler::ResumeFrame() {
  std::vector<uint64_t> due;
  for (auto& r : routines_)
    if (!r->stopped && Due(*r)) due.push_back(r->id);
  // Due is asked again because a routine resumed earlier in this pass may have changed the
  // condition. A WaitUntil condition can therefore run twice in one frame.
  for (uint64_t id : due)
    if (RoutineState* s = Find(id); s && !s->stopped && Due(*s)) Resume(*s);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineState* s = Find(handle.id);
  if (!s) return;
  s->stopped = true;
  // A stopped parent takes its children with it.
  for (auto& r : routines_)
    if (r->parent == handle.id && !r->stopped) Stop({r->id});
  Reap();
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (!owner.startedRoutines_) return;
  // The second test also sweeps up routines whose owner no longer resolves. Children copy their
  // parent's owner, so they stop in the same pass.
  for (auto& r : routines_)
    if (r->owner.Get() == &owner || !r->owner) r->stopped = true;
  Reap();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineState* s = Find(handle.id);
  return s && !s->stopped;
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  for (auto& r : routines_) n += !r->stopped;
  return n;
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
  if (id == 0) return nullptr;
  for (auto& r : routines_)
    if (r->id == id) return r.get();
  return nullptr;
}

void RoutineScheduler::Reap() {
  // A routine's frame can only be freed once nothing is executing inside any routine.
  if (depth_ > 0) return;
  std::erase_if(routines_, [](std::unique_ptr<RoutineState>& r) {
    if (!r->stopped) return false;
    if (r->handle) r->handle.destroy();
    return true;
  });
}

}  // namespace rw
