#pragma once
#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "game/core/singleton.h"

namespace rw {

using EventValue = std::variant<std::string, bool, int, float>;

// A callback that calls a member operation on one object. Equality compares the object and the
// operation, so the very callback that was added can be removed again.
struct EventCallback {
  const void* object = nullptr;
  std::string operation;
  std::function<void(const std::vector<EventValue>&)> call;
  bool operator==(const EventCallback& other) const { return object == other.object && operation == other.operation; }
};

// The string-keyed bus whose events are queued and delivered together once per frame
// (GameManager pumps it first thing in its Update).
class EventManager : public Singleton<EventManager> {
 public:
  // A name holds at most one callback: the last registration wins.
  void Register(const std::string& eventName, EventCallback eventCallback);
  void Unregister(const std::string& eventName, const EventCallback& eventCallback);
  // Queues the payload (its first element is the event name) and returns at once.
  void Dispatch(std::vector<EventValue> eventData);
  // Delivers the events queued when it began, in dispatch order, then empties the queue.
  void Pump();
  // Forgets every name and callback; the queue stays.
  void Clear();

 private:
  std::map<std::string, std::optional<EventCallback>> _eventDictionary;
  std::vector<std::vector<EventValue>> _eventArr;
  std::recursive_mutex lock_;
};

}  // namespace rw
