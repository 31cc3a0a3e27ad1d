/*
 * Walks the solution's actions in order and copies the first press with its drags, stopping at the
 * release or at a second press.
 */
#include "game/meta/hint_plan.h"

namespace rw {

HintPlan HintPlan::FirstSwipe(const InputScript& solution) {
  using Kind = InputScript::Action::Kind;
  HintPlan plan;
  std::optional<double> go, press;
  for (const auto& a : solution.actions()) {
    if (a.kind == Kind::Click && a.target == kGoButton && !go) go = a.t;
    if (a.kind == Kind::Press && !press) press = a.t;
    if (!press) continue;
    if (a.kind == Kind::Release) break;
    if (a.kind == Kind::Press && !plan.swipe.empty()) break;
    if (a.kind != Kind::Press && a.kind != Kind::Drag) continue;
    plan.swipe.push_back(a.point);
    plan.times.push_back(a.t - *press);
  }
  // Go at 1.0 s and the press at 2.5 s give 1.5; a Go tapped after the press sets nothing.
  if (go && press && *go < *press) plan.goBefore = *press - *go;
  return plan;
}

}  // namespace rw
