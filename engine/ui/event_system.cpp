/*
 * Turns the state of one pointer into widget events and world mouse hooks. Tick refreshes the
 * layout and then runs Press, Move and Release in that order, so a press and release within one
 * frame still make a click. Press picks the receivers for the whole gesture and stores them as
 * references; Move and Release work from these and cope with objects that vanish in between. A
 * press that hits no widget goes to a collider's object instead.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace rw {
namespace {

// Disabled or dying components do not count, so a search up the parents goes on past an object
// whose only handler is switched off.
template <class I>
bool Handles(const GameObject& go) {
  for (auto& c : go.components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
  return false;
}

// The nearest object from `go` up its parents with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (Handles<I>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Each reference is checked again just before its call, since an earlier handler may have
// destroyed or disabled that component. A null object is accepted, which lets callers pass a
// lookup result straight in.
template <class I, class F>
void Execute(GameObject* go, F&& call) {
  if (!go || !go->activeInHierarchy()) return;
  // Index loop over a copy of the list: a handler may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled() && !c->IsDestroying()) call(*dynamic_cast<I*>(c));
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  Input::Of(world);  // made first, so it is ticked before the pointer phase reads it
  world.SetPointerPhase(this);
}

EventSystem::~EventSystem() { world_.SetPointerPhase(nullptr); }

// Adding a canvas that is already listed changes nothing, so it is not raycast twice.
void EventSystem::AddCanvas(Canvas& canvas) {
  if (std::none_of(canvases_.begin(), canvases_.end(), [&](auto& c) { return c.Get() == &canvas; }))
    canvases_.emplace_back(canvas);
}

// Entries whose canvas no longer exists are swept out on the same occasion.
void EventSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](auto& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
  std::vector<Canvas*> out;
  for (auto& c : canvases_)
    if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled()) out.push_back(canvas);
  // The stable sort keeps the order of adding among equals: A(1), B(0), C(1) become B, A, C.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void EventSystem::UpdateLayout() {
  for (Canvas* c : canvases()) c->UpdateLayout();
}

void EventSystem::Tick(const Time&) {
  Input& input = Input::Of(world_);
  // Reset ahead of the early return, so a click is reported for one tick even when the next one is
  // idle.
  clicked_.Reset();
  // Idle frames skip the layout work. An open press keeps the routing going even if no button
  // state is reported.
  if (!input.GetMouseButtonDown() && !input.GetMouseButton() && !input.GetMouseButtonUp() && !pressing_) return;
  // The hit tests below read the widgets' rectangles, so these have to be current first.
  UpdateLayout();
  const glm::vec2 at = input.mousePosition();
  if (input.GetMouseButtonDown()) Press(at);
  if (pressing_) Move(at);
  // The frames in which the button goes down or up are left out; those send OnMouseDown and
  // OnMouseUp.
  if (mouse_ && pressing_ && !input.GetMouseButtonDown() && !input.GetMouseButtonUp()) SendMouse(&Component::OnMouseDrag);
  if (input.GetMouseButtonUp() && pressing_) Release(at);
}

// Without a main camera or a collider under the point, mouse_ stays empty as Press left it, and
// the later hooks of this gesture go nowhere.
void EventSystem::PressWorld(glm::vec2 at) {
  Camera* camera = Camera::main(world_);
  if (!camera) return;
  const glm::vec2 point(camera->ScreenToWorldPoint({at, 0}));
  if (Collider2D* hit = Physics2D::OverlapPoint(world_, point)) {
    mouse_.Reset(&hit->gameObject());
    SendMouse(&Component::OnMouseDown);
  }
}

// Works on a copied list with a fresh check before each call, for the same reason as Execute.
void EventSystem::SendMouse(void (Component::*hook)()) {
  GameObject* go = mouse_.Get();
  if (!go || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled() && !c->IsDestroying()) (c->*hook)();
}

// Visits a parent before its children and siblings in order, each match overwriting hit, so the
// last one drawn wins. Only an inactive object or a mask that excludes the point ends a branch; a
// child reaching outside its parent's rectangle can still be hit.
void EventSystem::RaycastUnder(Transform& t, glm::vec2 screen, GameObject*& hit) const {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  auto* rect = go.GetComponent<RectTransform>();
  if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && rect && !rect->ContainsScreenPoint(screen))
    return;
  if (auto* g = go.GetComponent<Graphic>(); g && g->enabled() && g->raycastTarget && rect && rect->ContainsScreenPoint(screen))
    hit = &go;
  for (Transform* child : t.children()) RaycastUnder(*child, screen, hit);
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const {
  GameObject* hit = nullptr;
  // One hit variable runs through the canvases in draw order, so a match on a higher canvas
  // replaces one below.
  for (Canvas* canvas : canvases()) RaycastUnder(canvas->transform(), screen, hit);
  return hit;
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the callbacks, so both handlers already see the new selection. Null clears it.
  selected_.Reset(object);
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Press(glm::vec2 at) {
  pressing_ = true;
  dragging_ = false;
  data_ = {at, at, {0, 0}};
  last_ = at;
  GameObject* hit = Raycast(at);
  uiPress_ = hit != nullptr;
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  // A click handler is looked for only if no parent handles pointer down, so a down handler
  // further up is chosen over a nearer click handler.
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  press_.Reset(press);
  // An object that handles the beginning of a drag is preferred; one that only handles OnDrag is
  // the fallback.
  drag_.Reset(FindHandler<IBeginDragHandler>(hit) ? FindHandler<IBeginDragHandler>(hit) : FindHandler<IDragHandler>(hit));
  eligibleForClick_ = true;
  // A press on nothing selectable passes null here and so drops the current selection.
  SetSelected(FindHandler<ISelectHandler>(hit));
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  mouse_.Reset();
  if (!uiPress_) PressWorld(at);
}

void EventSystem::Move(glm::vec2 at) {
  data_.delta = at - last_;
  data_.position = at;
  last_ = at;
  GameObject* drag = drag_.Get();
  // The distance is taken from the press point, not from the last frame: moves of 6 and then 5
  // pixels the same way make 11 and start the drag.
  if (!dragging_ && drag && glm::distance(at, data_.pressPosition) >= kDragThreshold) {
    dragging_ = true;
    // A drag taken by another object (a scroll view under a button) cancels the press.
    if (press_.Get() != drag) {
      // The pressed object gets its OnPointerUp now, and clearing press_ keeps Release from
      // sending a second one.
      Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      press_.Reset();
      eligibleForClick_ = false;
    }
    // The begin event reports the press point and the whole travel so far. It is a copy, so the
    // OnDrag below still gets this frame's delta alone.
    PointerEventData begin = data_;
    begin.position = data_.pressPosition;
    begin.delta = at - data_.pressPosition;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
  }
  // drag_ is read again because OnBeginDrag may have destroyed the object.
  if (dragging_ && data_.delta != glm::vec2(0))
    Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(glm::vec2 at) {
  data_.position = at;
  GameObject* press = press_.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // A click needs the release point to lead back to the pressed object. Sliding off a button and
  // letting go sends the up event only.
  if (eligibleForClick_ && press && FindHandler<IPointerClickHandler>(Raycast(at)) == press) {
    clicked_.Reset(press);
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (dragging_) Execute<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  if (mouse_) SendMouse(&Component::OnMouseUp);
  // The receivers are cleared after the last event, since the calls above still read them.
  press_.Reset();
  drag_.Reset();
  mouse_.Reset();
  pressing_ = dragging_ = false;
}

std::optional<glm::vec2> EventSystem::ClickPoint(std::string_view name) const {
  GameObject* go = world_.Find(name);
  auto* rect = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  // Laid out first, so a widget that was just made or moved reports its current place.
  const_cast<EventSystem*>(this)->UpdateLayout();
  const auto corners = rect->screenCorners();
  // Halfway between opposite corners: (100, 40) and (300, 80) give (200, 60).
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace rw
