#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_phases.h"
#include "engine/ui/pointer_handlers.h"

namespace rw {

class Canvas;
class Component;
class GameObject;
class Transform;

// Routes the pointer, right after input each frame: a press goes to the top-most active
// raycast-target widget (later in the hierarchy is on top; higher canvas sorting order on top)
// and from there to the nearest object up its parents that handles it; a press over no widget
// goes on to the world. Made by the first Canvas, or by whoever calls world.system<EventSystem>().
class EventSystem final : public WorldSystem, public TickPhase {
 public:
  static constexpr float kDragThreshold = 10;  // pixels the pointer moves before a press becomes a drag

  explicit EventSystem(World& world);
  ~EventSystem() override;

  void Tick(const Time& time) override;

  // The top-most raycast-target widget under a screen point (pixels, y down), or null.
  GameObject* Raycast(glm::vec2 screen) const;
  // The current press is over a widget (the world did not get it).
  bool pointerOverWidget() const { return uiPress_; }
  // The object a click went to in this frame's routing, or null.
  GameObject* clicked() const { return clicked_.Get(); }
  GameObject* selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);
  // The screen centre of the active widget named `name`, for scripted clicks.
  std::optional<glm::vec2> ClickPoint(std::string_view name) const;

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // Canvases in draw order.
  std::vector<Canvas*> canvases() const;
  void UpdateLayout();

 private:
  void Press(glm::vec2 at);
  void Move(glm::vec2 at);
  void Release(glm::vec2 at);
  void RaycastUnder(Transform& t, glm::vec2 screen, GameObject*& hit) const;
  // Presses no widget took: OnMouseDown, OnMouseDrag (each held frame), OnMouseUp on the collider's object.
  void PressWorld(glm::vec2 at);
  void SendMouse(void (Component::*hook)());

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<GameObject> selected_;
  Ref<GameObject> press_;  // handler of down/up/click
  Ref<GameObject> drag_;   // handler of the drag events
  Ref<GameObject> mouse_;  // the collider's object a world press went to
  Ref<GameObject> clicked_;
  PointerEventData data_;
  glm::vec2 last_{0};
  bool pressing_ = false;
  bool uiPress_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
};

}  // namespace rw
