/*
 * Keeps an object's active state in step with its parents and tells its components about each
 * change. SetActive, re-parenting and Attach lead to the same hooks: Awake once, then OnEnable if
 * the component is enabled, and OnDisable on the way out. Hooks may change the object while it is
 * being walked, so the state is read again after they run.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace rw {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

bool GameObject::keptAcrossScenes() const { return transform_->root()->gameObject().kept_; }

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  hooks_ |= c.frameHooks_;
  components_.push_back(std::move(component));
  world_->Register(c);
  // On an inactive object Awake waits: RefreshActive calls it at the first activation, and awoken_
  // keeps it from running twice.
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Run(&Component::Awake, "Awake");
    // Awake may have deactivated or destroyed us.
    if (activeInHierarchy_ && c.enabled() && !c.IsDestroying()) c.NotifyEnabled();
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(true);
}

void GameObject::OnParentChanged() { RefreshActive(true); }

void GameObject::RefreshActive(bool notify) {
  const Transform* parent = transform_->parent();
  // An object on its way out never wakes, even when unparenting would make it active.
  const bool now = activeSelf_ && !dormant_ && !destroying_ && !(parent && !parent->gameObject().activeInHierarchy_);
  // The new state is stored before any hook runs. If a hook flips it back, the nested call
  // notifies the components itself and this loop stops at its condition.
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (notify) {
      // Index loops: hooks may add components to this object.
      for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        Component& c = *components_[i];
        if (now) {
          if (!c.awoken_) {
            c.awoken_ = true;
            c.Run(&Component::Awake, "Awake");
          }
          if (activeInHierarchy_ && c.enabled()) c.NotifyEnabled();
        } else {
          c.NotifyDisabled();
          world_->routines().StopAll(c);
        }
      }
    }
  }
  // Children copy: a hook may re-parent.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActive(notify);
}

int GameObject::RootIndex() const {
  const auto roots = world_->roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

// Reorders by dealing the existing order numbers out again, so no new ones are needed. With roots
// numbered 3, 5 and 9, moving the last to index 0 gives it 3 and the others 5 and 9.
void GameObject::SetRootIndex(int index) {
  auto roots = world_->roots();
  std::erase(roots, this);
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
  std::vector<uint64_t> orders;
  for (GameObject* r : roots) orders.push_back(r->order_);
  std::sort(orders.begin(), orders.end());
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->order_ = orders[i];
}

bool GameObject::SendMessage(std::string_view method) {
  bool any = false;
  // Each component is asked even after one has answered, since |= does not short-circuit.
  for (size_t i = 0; i < components_.size(); ++i) any |= components_[i]->CallMethod(method);
  return any;
}

}  // namespace rw
