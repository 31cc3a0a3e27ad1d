/*
 * Keeps one table of factories by name; Create calls the one it finds or returns null for an
 * unknown name.
 */
#include "engine/anim/state_machine_behaviour.h"

#include <map>

namespace rw {
namespace {

std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
  // Built on first use, so registrations made during static initialisation find it ready whatever
  // order they run in.
  static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

bool StateMachineBehaviour::Register(std::string name, Factory factory) {
  Factories()[std::move(name)] = factory;
  return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool StateMachineBehaviour::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

}  // namespace rw
