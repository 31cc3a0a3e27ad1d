#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class Component;
class World;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Ref<Component> owner;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  int64_t frameSuspended = 0;
  int64_t fixedStepSuspended = 0;
  std::function<bool()> until;
  uint64_t parent = 0;  // the routine waiting for this one to end
  bool running = false;
  bool stopped = false;
};

// Resumes the routines of one world in the frame phases World::Frame names.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t count() const;

  void ResumeFixed();
  void ResumeFrame();

  // Used by the awaiters.
  void Suspend(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> until);
  uint64_t StartChild(RoutineState& parent, Routine::Handle child);

 private:
  RoutineState* Find(uint64_t id) const;
  void Resume(RoutineState& state);
  bool Due(const RoutineState& state) const;
  void Reap();

  World& world_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t nextId_ = 0;
  int depth_ = 0;
};

}  // namespace rw
