/*
 * Reads a JSON array of timed pointer actions and plays it back as input events. Load and Parse
 * both end in FromJson, which checks each action and sorts the list by time. Poll then walks the
 * list with next_, which never moves back, so a script plays through once. Click targets are
 * looked up by name when they fall due, not at load.
 */
#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/asset_error.h"
#include "engine/base/json_reader.h"
#include "engine/core/time.h"

namespace rw {
namespace {

double Number(const nlohmann::json& j, const std::string& file, const std::string& at) {
  // A value that is not a number becomes NAN, so the one test below turns it away along with
  // infinities.
  const double v = j.is_number() ? j.get<double>() : NAN;
  if (!std::isfinite(v) || std::abs(v) > JsonLimits::kMaxMagnitude)
    throw AssetError(file, at, fmt::format("expected a number within +-{:g}, got {}", JsonLimits::kMaxMagnitude,
                                           JsonExcerpt(j)));
  return v;
}

glm::vec2 Point(const nlohmann::json& j, const std::string& file, const std::string& at) {
  if (!j.is_array() || j.size() != 2) throw AssetError(file, at, "expected [x, y], got " + JsonExcerpt(j));
  return {static_cast<float>(Number(j[0], file, at + "/0")), static_cast<float>(Number(j[1], file, at + "/1"))};
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
  return FromJson(ReadJsonFile(file, file.string()), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& where) {
  return FromJson(ParseJson(text, where), where);
}

InputScript InputScript::FromJson(const nlohmann::json& j, const std::string& file) {
  if (!j.is_array()) throw AssetError(file, "", "expected a JSON array of actions");
  InputScript script;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& a = j[i];
    const std::string at = "/" + std::to_string(i);
    if (!a.is_object() || !a.contains("t")) throw AssetError(file, at, "expected {\"t\": seconds, ...}");
    Action action;
    action.t = Number(a["t"], file, at + "/t");
    if (action.t < 0) throw AssetError(file, at + "/t", "expected a time of 0 s or later, got " + JsonExcerpt(a["t"]));
    // Counts the action keys present, so that none and several at once are both refused below.
    int kinds = 0;
    if (a.contains("press")) action.kind = Action::Kind::Press, action.point = Point(a["press"], file, at + "/press"), ++kinds;
    if (a.contains("drag")) action.kind = Action::Kind::Drag, action.point = Point(a["drag"], file, at + "/drag"), ++kinds;
    if (a.contains("release")) action.kind = Action::Kind::Release, ++kinds;
    if (a.contains("click")) {
      if (!a["click"].is_string()) throw AssetError(file, at + "/click", "expected an object name");
      action.kind = Action::Kind::Click, action.target = a["click"].get<std::string>(), ++kinds;
    }
    if (kinds != 1) throw AssetError(file, at, "expected exactly one of press, drag, release, click");
    // Catches stray keys beside a valid action. A misspelt action key standing alone, as in {"t":
    // 1, "clik": "A"}, already fails the count above.
    for (auto it = a.begin(); it != a.end(); ++it)
      if (it.key() != "t" && it.key() != "press" && it.key() != "drag" && it.key() != "release" &&
          it.key() != "click")
        throw AssetError(file, at + "/" + it.key(), "unknown key");
    script.actions_.push_back(action);
  }
  // Stable, so actions with equal times play in the order they were written.
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& x, const Action& y) { return x.t < y.t; });
  return script;
}

void InputScript::Poll(const Time& time, std::vector<InputEvent>& out) {
  const auto screen = [&](glm::vec2 world) { return toScreen_ ? toScreen_(world) : world; };
  // The up of an earlier click goes out before any new action, so a press due now is not ended by
  // it.
  if (pendingUp_) {
    out.push_back({InputEvent::Type::PointerUp, *pendingUp_});
    pendingUp_.reset();
  }
  // The small slack absorbs rounding: in doubles 0.3 - 0.1 falls just short of 0.2, and an action
  // at 0.2 would otherwise slip to the next poll. After a long frame the loop emits every action
  // that is due.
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
        // A release has no point of its own and happens where the last press or drag left the
        // pointer.
        out.push_back({InputEvent::Type::PointerUp, last_});
        break;
      case Action::Kind::Click: {
        const auto p = find_ ? find_(a.target) : std::nullopt;
        // With no lookup set, a click counts as missed too; the script carries on either way.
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
