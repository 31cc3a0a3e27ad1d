/*
 * Collects pointer and key events in a queue and turns them into the state that one frame sees.
 * Pushed events wait in pending_ until Tick, which clears the one-frame flags, adds what the
 * source has due and applies the lot in order. Held keys, the held pointer and its position carry
 * over from tick to tick.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace rw {

Input::Input(World& world) : world_(&world) { world.SetInputPhase(this); }

Input::~Input() {
  if (world_) world_->SetInputPhase(nullptr);
}

Input& Input::Of(World& world) { return world.system<Input>(); }

void Input::Tick(const Time& time) {
  pressedThisFrame_ = releasedThisFrame_ = false;
  std::fill(std::begin(keysDown_), std::end(keysDown_), false);
  inputString_.clear();
  interrupted_ = false;
  // Has to come before Poll: the source appends to the same queue, so its own pointer events would
  // be dropped too.
  if (exclusive_) DropPushedPointer();
  if (source_) source_->Poll(time, pending_);
  for (const InputEvent& e : pending_) Apply(e);
  pending_.clear();
}

void Input::DropPushedPointer() {
  std::erase_if(pending_, [this](const InputEvent& e) {
    if (e.type == InputEvent::Type::PointerDown) interrupted_ = true;
    return e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
           e.type == InputEvent::Type::PointerUp;
  });
}

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      position_ = e.position;
      pressedThisFrame_ = held_ = true;
      break;
    case InputEvent::Type::PointerMove:
      position_ = e.position;
      break;
    case InputEvent::Type::PointerUp:
      position_ = e.position;
      // An up without a held press moves the pointer but reports no release.
      if (held_) releasedThisFrame_ = true;
      held_ = false;
      break;
    case InputEvent::Type::KeyDown:
      // A repeated KeyDown for a key already held does not count as a new press.
      if (!keys_[static_cast<int>(e.key)]) keysDown_[static_cast<int>(e.key)] = true;
      keys_[static_cast<int>(e.key)] = true;
      break;
    case InputEvent::Type::KeyUp:
      keys_[static_cast<int>(e.key)] = false;
      break;
    case InputEvent::Type::Text:
      inputString_ += e.text;
      break;
  }
}

std::optional<Key> KeyFromName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"escape", "space", "return", "backspace", "left", "right", "up",
                                                "down",   "f1",    "f11",    "r",         "s",    "m",     "d", "a"};
  // Checks the count alone; the names must also stand in the order of Key, since the index becomes
  // the key.
  static_assert(std::size(kNames) == static_cast<size_t>(Key::kCount));
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace rw
