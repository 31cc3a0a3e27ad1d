#pragma once
#include "engine/core/coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace rw {

class RoutineScheduler;
struct RoutineState;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
enum class WaitKind { None, Frame, GameSeconds, RealSeconds, FixedStep, Until, Child };

// A routine that runs over several frames: a C++20 coroutine started with
// Component::StartRoutine. It runs at once up to its first co_await.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
// Awaiting another Routine runs it as a child and resumes when it ends.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await on a routine: run it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle handle_;
};

// The awaitables. Game-time waits follow Time::timeScale; real-time waits do not.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::Frame}; }
inline WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
inline WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealSeconds, seconds}; }
inline WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedStep}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return {WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace rw
