#include "game/core/event_manager.h"

#include "engine/base/log.h"

namespace rw {

void EventManager::Register(const std::string& eventName, EventCallback eventCallback) {
  _eventDictionary[eventName] = std::move(eventCallback);
}

void EventManager::Unregister(const std::string& eventName, const EventCallback& eventCallback) {
  auto it = _eventDictionary.find(eventName);
  if (it != _eventDictionary.end() && it->second && *it->second == eventCallback) it->second.reset();
}

void EventManager::Dispatch(std::vector<EventValue> eventData) {
  std::lock_guard guard(lock_);
  _eventArr.push_back(std::move(eventData));
}

void EventManager::Pump() {
  std::lock_guard guard(lock_);
  if (_eventArr.empty()) return;
  // The pass covers what was queued when it began; whatever a callback dispatches meanwhile is
  // emptied with the queue at the end, so a level cannot feed itself events forever.
  auto pending = std::move(_eventArr);
  _eventArr.clear();
  for (const auto& payload : pending) {
    if (payload.empty()) continue;
    const std::string* name = std::get_if<std::string>(&payload.front());
    if (!name) continue;
    auto it = _eventDictionary.find(*name);
    if (it == _eventDictionary.end() || !it->second) {
      Log::Debug("no callback for eventName: {}", *name);
      continue;
    }
    const std::vector<EventValue> args(payload.begin() + 1, payload.end());
    auto call = it->second->call;
    call(args);
  }
  _eventArr.clear();
}

void EventManager::Clear() { _eventDictionary.clear(); }

}  // namespace rw
