#pragma once
#include <cstdint>
#include <string_view>

namespace rw {
struct FieldCodec;
template <class T>
struct Codec;
}  // namespace rw

namespace FSM {

// Values 100 to 199 are creature states; the two range markers have no state of their own.
enum class StateType : int32_t {
  NONE = 0,
  NPC_STATE_BEGIN = 100,
  NPC_STATE_IDLE = 101,
  NPC_STATE_PATROL = 102,
  NPC_STATE_ATTACK = 103,
  NPC_STATE_DEAD = 104,
  NPC_STATE_CHASE_FOOD = 105,
  NPC_STATE_EAT = 106,
  NPC_STATE_JUMP = 107,
  NPC_STATE_END = 199,
};

// The value's name ("NPC_STATE_IDLE"), or its number for a value without one.
std::string StateTypeName(StateType type);
// False for a name that is not a state type.
bool StateTypeFromName(std::string_view name, StateType& out);

}  // namespace FSM

// Authored by name (the values are not contiguous, so the index-ordered enum names do not fit).
template <>
struct rw::Codec<FSM::StateType> {
  static const rw::FieldCodec& Get();
};
