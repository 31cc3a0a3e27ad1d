/*
 * Polls Esc and M every frame. Esc goes to the active BackKeyClose drawn on top, and only when
 * there is none does it try to open the settings. M flips the sound and then refreshes the setting
 * panels it finds, so their switches agree with the new state.
 */
#include "game/ui/level/desktop_keys.h"

#include <algorithm>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/ui/level/back_key_close.h"
#include "game/ui/level/setting_panel.h"

namespace rw {

RW_REGISTER_COMPONENT(DesktopKeys);

namespace {

// Where a screen is drawn: its canvas's order, then its place in the hierarchy (later is on top).
std::vector<int> DrawOrder(const Component& c) {
  // Paths compare element by element: {0, 2, 1} lies above {0, 1, 5}, a child above its parent {0,
  // 2}, and canvas order 1 above them all.
  std::vector<int> path;
  for (const Transform* t = &c.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  // The walk goes from the object up to the root, but the comparison has to start at the root.
  std::reverse(path.begin(), path.end());
  const Canvas* canvas = c.GetComponentInParent<Canvas>();
  path.insert(path.begin(), canvas ? canvas->sortingOrder : 0);
  return path;
}

}  // namespace

void DesktopKeys::Update() {
  const Input& input = Input::Of(world());
  if (input.GetKeyDown(Key::Escape)) OnEscape();
  if (input.GetKeyDown(Key::M)) OnMute();
}

void DesktopKeys::OnEscape() {
  if (BackKeyClose* top = TopScreen()) {
    // The key is used up even if the button cannot be pressed, so the settings do not open behind
    // a screen.
    top->Close();
    return;
  }
  GameManager* game = GameManager::Instance.Get();
  // An ended level shows its outcome screen, which only its own buttons leave.
  if (game && !game->gameOver && !game->loading()) game->OpenSettingPanel();
}

void DesktopKeys::OnMute() {
  SettingPanel::SetSound(!SettingPanel::SoundOn());
  for (SettingPanel* panel : world().FindObjectsOfType<SettingPanel>()) panel->ShowSound();
}

BackKeyClose* DesktopKeys::TopScreen() const {
  BackKeyClose* top = nullptr;
  std::vector<int> topOrder;
  for (BackKeyClose* screen : world().FindObjectsOfType<BackKeyClose>()) {
    if (!screen->isActiveAndEnabled()) continue;
    std::vector<int> order = DrawOrder(*screen);
    if (!top || order > topOrder) {
      top = screen;
      topOrder = std::move(order);
    }
  }
  return top;
}

}  // namespace rw
