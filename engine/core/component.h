#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace rw {

class GameObject;
class Transform;
class World;
struct Time;
class Collider2D;
struct Collision2D;
class Routine;
struct RoutineHandle;

// A piece of behaviour or data attached to a GameObject. Hooks are called only by World
// (lifecycle, frame phases) and the engine's physics and pointer dispatch.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;
  const std::string& name() const;
  // The registered type name ("Rigidbody2D"), or empty for unregistered types.
  std::string_view typeName() const;

  // Behaviours can be switched off; plain components are always enabled.
  bool enabled() const { return enabled_; }
  bool isActiveAndEnabled() const;
  bool IsDestroying() const { return destroying_; }

  virtual void Fields(FieldVisitor&) {}
  virtual void Methods(MethodTable&) {}
  // Calls a method declared in Methods(); false when there is none of that name.
  bool CallMethod(std::string_view method);
  // Calls `method` after `delay` seconds of game time, unless this component is gone by then.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Routines owned by this component; they stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  bool CompareTag(std::string_view tag) const;
  // Whether this component's type overrides a hook of FrameHooksOf (so calling it does something).
  bool Overrides(uint8_t hook) const { return frameHooks_ & hook; }
  // A dense number for this component's concrete type, the same for every component of that type.
  uint32_t concreteType() const {
    if (!concreteType_) concreteType_ = ConcreteTypeOf(*this);
    return concreteType_;
  }

  // Runs one of this component's hooks; an exception it throws is logged with the component's
  // name and stops only that call, so one broken component cannot stop the frame for the rest.
  void Run(void (Component::*hook)(), const char* hookName);

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics notifications, delivered after the step to the collider's object and its body's object.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Pointer callbacks on this object's colliders.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  friend class TypeRegistry;
  friend class RoutineScheduler;
  template <class T>
  friend constexpr uint8_t FrameHooksOf();

  // OnEnable (then a Start in the queue) or OnDisable, once per change of state.
  void NotifyEnabled();
  void NotifyDisabled();
  static uint32_t ConcreteTypeOf(const Component& component);

  GameObject* gameObject_ = nullptr;
  mutable uint32_t concreteType_ = 0;  // 0 until first asked
  uint64_t order_ = 0;            // creation order, which is the order of the per-frame hooks
  uint8_t frameHooks_ = 0xff;     // the per-frame and per-step hooks this type overrides (all, when unknown)
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  bool startedRoutines_ = false;  // lets teardown skip the routine list for components that never had one
  bool enabled_ = true;           // switched by a Behaviour alone; a flag, as it is asked every frame
};

// A component that can be switched off: disabled behaviours get no Update, FixedUpdate or LateUpdate.
class Behaviour : public Component {
 public:
  void SetEnabled(bool enabled);
};

// `component` as a T, or null. dynamic_cast walks the class chain comparing type names; its answer
// depends only on the concrete type, so it is worked out once per concrete type and T.
template <class T>
T* ComponentCast(Component& component) {
  constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotA = PTRDIFF_MAX;
  static std::vector<std::ptrdiff_t> offsets;  // by concrete type
  const uint32_t type = component.concreteType();
  if (type >= offsets.size()) offsets.resize(type + 1, kUnknown);
  std::ptrdiff_t& offset = offsets[type];
  char* const base = reinterpret_cast<char*>(&component);
  if (offset == kUnknown) {
    T* t = dynamic_cast<T*>(&component);
    offset = t ? reinterpret_cast<char*>(t) - base : kNotA;
  }
  return offset == kNotA ? nullptr : reinterpret_cast<T*>(base + offset);
}

// Which of FixedUpdate, Update, LateUpdate and the two stay notifications type T overrides: World
// lists a component only under the hooks it has, so the frame never visits components that hold
// data only, and a touching pair that no one listens to is not reported every step.
inline constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kCollisionStayHook = 8,
                         kTriggerStayHook = 16;
template <class T>
constexpr uint8_t FrameHooksOf() {
  using Inherited = void (Component::*)();
  return (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : kFixedUpdateHook) |
         (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : kUpdateHook) |
         (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : kLateUpdateHook) |
         (std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>
              ? 0
              : kCollisionStayHook) |
         (std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)> ? 0 : kTriggerStayHook);
}

}  // namespace rw
