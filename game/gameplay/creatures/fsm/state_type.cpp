/*
 * Converts state types to and from text for logs and data. One table serves both directions, so a
 * name written from it reads back as the same value. Data may also give the type as a whole
 * number.
 */
#include "game/gameplay/creatures/fsm/state_type.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/codecs.h"

namespace FSM {

namespace {
// The size is fixed by hand: an added entry needs a larger count, and a missing one would leave a
// pair with an empty name.
constexpr std::array<std::pair<StateType, std::string_view>, 10> kNames{{
    {StateType::NONE, "NONE"},
    {StateType::NPC_STATE_BEGIN, "NPC_STATE_BEGIN"},
    {StateType::NPC_STATE_IDLE, "NPC_STATE_IDLE"},
    {StateType::NPC_STATE_PATROL, "NPC_STATE_PATROL"},
    {StateType::NPC_STATE_ATTACK, "NPC_STATE_ATTACK"},
    {StateType::NPC_STATE_DEAD, "NPC_STATE_DEAD"},
    {StateType::NPC_STATE_CHASE_FOOD, "NPC_STATE_CHASE_FOOD"},
    {StateType::NPC_STATE_EAT, "NPC_STATE_EAT"},
    {StateType::NPC_STATE_JUMP, "NPC_STATE_JUMP"},
    {StateType::NPC_STATE_END, "NPC_STATE_END"},
}};
}  // namespace

std::string StateTypeName(StateType type) {
  for (const auto& [value, name] : kNames)
    if (value == type) return std::string(name);
  // A value outside the table comes out as its number in digits, so a log line still identifies
  // it.
  return std::to_string(static_cast<int32_t>(type));
}

// On failure the caller's value is left unchanged.
bool StateTypeFromName(std::string_view name, StateType& out) {
  for (const auto& [value, text] : kNames)
    if (text == name) {
      out = value;
      return true;
    }
  return false;
}

}  // namespace FSM

namespace rw {

namespace {

void ReadStateType(const FieldCodec&, const Json& j, void* p, ReadContext& ctx) {
  auto& type = *static_cast<FSM::StateType*>(p);
  if (j.is_number_integer()) {
    // Numbers skip the table; one without a state class later makes the factory return null.
    type = static_cast<FSM::StateType>(j.get<int32_t>());
    return;
  }
  if (!j.is_string()) ctx.Fail("expected a state type name, got " + JsonTypeName(j));
  if (!FSM::StateTypeFromName(j.get<std::string>(), type))
    ctx.Fail("unknown state type " + JsonExcerpt(j) + ", expected NONE or NPC_STATE_IDLE ... NPC_STATE_JUMP");
}

Json WriteStateType(const FieldCodec&, const void* p, WriteContext&) { return FSM::StateTypeName(*static_cast<const FSM::StateType*>(p)); }

}  // namespace

const FieldCodec& Codec<FSM::StateType>::Get() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const FieldCodec codec{&ReadStateType, &WriteStateType};
  return codec;
}

}  // namespace rw
