#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace rw {

using EventId = uint32_t;

// A multicast event raised synchronously in subscription order. A handler removed during a raise
// is not called after its removal; one added during a raise is called from the next raise on.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventId Subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }

  void Unsubscribe(EventId id) {
    for (auto& h : handlers_)
      if (h.id == id) h.id = 0;
    Compact();
  }

  void Raise(Args... args) {
    ++depth_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].id == 0) continue;
      Handler call = handlers_[i].handler;  // a copy: the handler may unsubscribe itself
      call(args...);
    }
    --depth_;
    Compact();
  }

  void Clear() {
    for (auto& h : handlers_) h.id = 0;
    Compact();
  }
  size_t size() const {
    size_t n = 0;
    for (auto& h : handlers_) n += h.id != 0;
    return n;
  }

 private:
  struct Entry {
    EventId id;
    Handler handler;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
  }

  std::vector<Entry> handlers_;
  EventId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace rw
