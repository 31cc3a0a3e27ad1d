#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_phases.h"

namespace rw {

struct Time;
class World;

enum class Key { Escape, Space, Return, Backspace, Left, Right, Up, Down, F1, F11, R, S, M, D, A, kCount };

// A key by its lower-case name ("space", "return", "escape", "left", "f11", "m"), as authored
// data names keys; none for a name we do not know.
std::optional<Key> KeyFromName(std::string_view name);

// One thing that happened to the pointer or the keyboard; positions are screen pixels, y down.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text } type;
  glm::vec2 position{0};
  Key key = Key::Escape;
  std::string text;  // UTF-8 typed characters (Text)
};

// Where events come from when nobody pushes them: an input script, for instance.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(const Time& time, std::vector<InputEvent>& out) = 0;
};

// The pointer (mouse or the primary touch) and keys, as seen by this frame. Events pushed
// between frames (by the window) or polled from a source are applied at the frame's start.
class Input : public WorldSystem, public TickPhase {
 public:
  Input() = default;  // stands alone: nothing ticks it but its owner
  // The world's input, ticked first in every frame.
  explicit Input(World& world);
  ~Input() override;
  static Input& Of(World& world);

  bool GetMouseButtonDown() const { return pressedThisFrame_; }
  bool GetMouseButton() const { return held_; }
  bool GetMouseButtonUp() const { return releasedThisFrame_; }
  glm::vec2 mousePosition() const { return position_; }
  bool GetKey(Key k) const { return keys_[static_cast<int>(k)]; }
  bool GetKeyDown(Key k) const { return keysDown_[static_cast<int>(k)]; }
  // Characters typed this frame, UTF-8.
  const std::string& inputString() const { return inputString_; }

  void Push(const InputEvent& event) { pending_.push_back(event); }
  // With `exclusive`, the pointer follows the source alone: a pushed press only raises interrupted().
  void SetSource(std::unique_ptr<InputSource> source, bool exclusive = false) {
    source_ = std::move(source);
    exclusive_ = source_ && exclusive;
  }
  // A press was pushed this frame while an exclusive source had the pointer.
  bool interrupted() const { return interrupted_; }
  InputSource* source() const { return source_.get(); }

  // Applies the events pushed since the last tick, and those the source has due by `time`.
  void Tick(const Time& time) override;

 private:
  void Apply(const InputEvent& e);
  void DropPushedPointer();

  World* world_ = nullptr;
  std::unique_ptr<InputSource> source_;
  bool exclusive_ = false;
  bool interrupted_ = false;
  std::vector<InputEvent> pending_;
  glm::vec2 position_{0};
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool keys_[static_cast<int>(Key::kCount)] = {};
  bool keysDown_[static_cast<int>(Key::kCount)] = {};
  std::string inputString_;
};

}  // namespace rw
