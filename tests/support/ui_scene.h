#pragma once
#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

namespace rw::test {

// A world with one canvas on a screen of `screen` pixels, and helpers to place widgets and to
// press the pointer the way the window does.
struct UiScene {
  World world;
  Canvas* canvas = nullptr;

  explicit UiScene(glm::vec2 screen = {750, 1334}) {
    UiScreen::Of(world).SetSize(screen);
    canvas = &world.CreateObject("Canvas").AddComponent<Canvas>();
  }

  // A widget of `size` canvas units centred at `pos` from the parent's centre.
  GameObject& Panel(const char* name, glm::vec2 pos, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& go = world.CreateObject(name, &(parent ? *parent : canvas->gameObject()).transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    go.AddComponent<Image>();
    return go;
  }

  void Push(InputEvent::Type type, glm::vec2 at) { Input::Of(world).Push({type, at}); }
  void Frame() { world.Frame(1.0 / 60); }
  void Click(glm::vec2 at) {
    Push(InputEvent::Type::PointerDown, at);
    Frame();
    Push(InputEvent::Type::PointerUp, at);
    Frame();
  }
  // Press, move in `steps` frames, release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
    Push(InputEvent::Type::PointerDown, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Push(InputEvent::Type::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    Push(InputEvent::Type::PointerUp, to);
    Frame();
  }
  // Screen pixels of a point given in canvas units from the screen's centre (y up).
  glm::vec2 Screen(glm::vec2 canvasUnits) const {
    const glm::vec2 size = UiScreen::Of(const_cast<World&>(world)).size();
    const float s = canvas->scaleFactor();
    return {size.x / 2 + canvasUnits.x * s, size.y / 2 - canvasUnits.y * s};
  }
};

}  // namespace rw::test
