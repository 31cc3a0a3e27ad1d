#include "engine/input/input_script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/time.h"

namespace rw {
namespace {

glm::vec2 Point(const nlohmann::json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::runtime_error(where + ": expected [x, y], got " + j.dump());
  return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open the input script");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& where) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) throw std::runtime_error(where + ": expected a JSON array of actions");
  InputScript script;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& a = j[i];
    const std::string at = where + ": /" + std::to_string(i);
    if (!a.is_object() || !a.contains("t") || !a["t"].is_number())
      throw std::runtime_error(at + ": expected {\"t\": seconds, ...}");
    Action action;
    action.t = a["t"].get<double>();
    int kinds = 0;
    if (a.contains("press")) action.kind = Action::Kind::Press, action.point = Point(a["press"], at + "/press"), ++kinds;
    if (a.contains("drag")) action.kind = Action::Kind::Drag, action.point = Point(a["drag"], at + "/drag"), ++kinds;
    if (a.contains("release")) action.kind = Action::Kind::Release, ++kinds;
    if (a.contains("click")) {
      if (!a["click"].is_string()) throw std::runtime_error(at + "/click: expected an object name");
      action.kind = Action::Kind::Click, action.target = a["click"].get<std::string>(), ++kinds;
    }
    if (kinds != 1) throw std::runtime_error(at + ": expected exactly one of press, drag, release, click");
    for (auto it = a.begin(); it != a.end(); ++it)
      if (it.key() != "t" && it.key() != "press" && it.key() != "drag" && it.key() != "release" &&
          it.key() != "click")
        throw std::runtime_error(at + "/" + it.key() + ": unknown key");
    script.actions_.push_back(action);
  }
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& x, const Action& y) { return x.t < y.t; });
  return script;
}

void InputScript::Poll(const Time& time, std::vector<InputEvent>& out) {
  const auto screen = [&](glm::vec2 world) { return toScreen_ ? toScreen_(world) : world; };
  if (pendingUp_) {
    out.push_back({InputEvent::Type::PointerUp, *pendingUp_});
    pendingUp_.reset();
  }
  while (next_ < actions_.size() && actions_[next_].t <= time.time - startTime_ + 1e-9) {
    const Action& a = actions_[next_++];
    switch (a.kind) {
      case Action::Kind::Press:
        last_ = screen(a.point);
        out.push_back({InputEvent::Type::PointerDown, last_});
        break;
      case Action::Kind::Drag:
        last_ = screen(a.point);
        out.push_back({InputEvent::Type::PointerMove, last_});
        break;
      case Action::Kind::Release:
        out.push_back({InputEvent::Type::PointerUp, last_});
        break;
      case Action::Kind::Click: {
        const auto p = find_ ? find_(a.target) : std::nullopt;
        if (!p) {
          missed_.push_back(a.target);
          break;
        }
        // Down now and up in the next frame, as a finger would.
        out.push_back({InputEvent::Type::PointerDown, *p});
        pendingUp_ = *p;
        break;
      }
    }
  }
}

}  // namespace rw
