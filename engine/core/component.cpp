/*
 * Links a component to its object and world: timed calls, routines and accessors go through
 * gameObject_, so they need a component that is already attached. Activation changes and
 * SetEnabled both end in the Notify pair, whose shared flag makes OnEnable and OnDisable
 * alternate. Hooks called here go through Run, which logs a thrown std::exception and carries on.
 */
#include "engine/core/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace rw {

Component::~Component() = default;

void Component::Run(void (Component::*hook)(), const char* hookName) {
  try {
    (this->*hook)();
  } catch (const std::exception& e) {
    Log::Error("{} on {}: {}: {}", typeName().empty() ? "component" : typeName(), name(), hookName, e.what());
  }
}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const Time& Component::time() const { return gameObject_->world().time(); }
const std::string& Component::name() const { return gameObject_->name; }
std::string_view Component::typeName() const { return TypeRegistry::NameOf(*this); }

void Component::NotifyEnabled() {
  if (enabledCalled_) return;
  // Set before the hook runs, so an OnEnable that switches its own component off still gets the
  // matching OnDisable.
  enabledCalled_ = true;
  Run(&Component::OnEnable, "OnEnable");
  world().QueueStart(*this);
}

void Component::NotifyDisabled() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  Run(&Component::OnDisable, "OnDisable");
}

uint32_t Component::ConcreteTypeOf(const Component& component) {
  static std::unordered_map<std::type_index, uint32_t> numbers;
  // Numbers start at 1 because 0 means not yet asked: the first type seen gets 1, the second 2,
  // and a known type keeps its entry.
  return numbers.try_emplace(typeid(component), static_cast<uint32_t>(numbers.size() + 1)).first->second;
}

bool Component::isActiveAndEnabled() const { return gameObject_->activeInHierarchy() && enabled(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::CallMethod(std::string_view method) {
  // The table is filled afresh on each call and keeps only the wanted method, so the other
  // declared ones are never stored.
  MethodTable table(method);
  Methods(table);
  if (const auto* call = table.Find(method)) {
    (*call)();
    return true;
  }
  return false;
}

void Component::Invoke(std::string_view method, float delay) { world().ScheduleInvoke(*this, std::string(method), delay); }
void Component::CancelInvoke() { world().CancelInvokes(*this); }
void Component::CancelInvoke(std::string_view method) {
  if (!method.empty()) world().CancelInvokes(*this, method);
}
bool Component::IsInvoking(std::string_view method) const { return world().IsInvoking(*this, method); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject& go = gameObject();
  // On an inactive object only the flag changes; RefreshActive reads it when the object next
  // becomes active.
  if (!go.activeInHierarchy() || IsDestroying()) return;
  if (enabled)
    NotifyEnabled();
  else
    NotifyDisabled();
}

}  // namespace rw
