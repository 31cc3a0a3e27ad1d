#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/project_settings.h"
#include "engine/core/time.h"
#include "engine/core/world_phases.h"

namespace rw {

class RoutineScheduler;

struct WorldOptions {
  std::filesystem::path dataDir;  // the asset root; project.json is read from it when present
};

// Owns every object of a run and steps them: World::Frame is the one place that says in what
// order things happen.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame that took `realSeconds` of wall time; `draw` false leaves out the drawing.
  void Frame(double realSeconds, bool draw = true);
  // The game's loop: one frame of kGameFrame for each that the real time owes, then one drawing.
  // What decides a level thus runs the same at any drawing rate.
  void Advance(double realSeconds);
  static constexpr double kGameFrame = 1.0 / 60;

  GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Deferred to the end of the frame (or `delay` seconds of game time later); children go too.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // Destroys every root object that is not kept (used when a scene is replaced).
  void DestroySceneObjects();
  // Runs the deferred destroys now; only safe outside the frame's component loops.
  void FlushDestroysNow() { FlushDestroys(); }
  bool inFrame() const { return inFrame_; }

  // Active objects only. A name with slashes is a path from a root.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_)
      if (go && !go->destroying_ && (includeInactive || go->activeInHierarchy_))
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : objects_)
      if (go && !go->destroying_ && (includeInactive || go->activeInHierarchy_))
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> roots() const;

  // While loading, new objects stay dormant; EndLoad wakes them all in creation order, so every
  // Awake of a scene sees the whole scene built and its references resolved.
  void BeginLoad();
  void EndLoad();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  const ProjectSettings& project() const { return project_; }
  void SetProject(ProjectSettings project);
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  RoutineScheduler& routines() { return *routines_; }

  // A subsystem of type S, made on first use with S(World&). Systems go in reverse order of
  // their making, so one may use those that existed before it until its end.
  template <class S>
  S& system() {
    if (S* found = findSystem<S>()) return *found;
    auto made = std::make_unique<S>(*this);
    S& ref = *made;
    systems_.push_back({&typeid(S), std::move(made)});
    return ref;
  }
  template <class S>
  S* findSystem() const {
    // Comparing type_info objects compares their names; the same object is the usual case and far cheaper.
    const std::type_info& wanted = typeid(S);
    for (const auto& [type, system] : systems_)
      if (type == &wanted) return static_cast<S*>(system.get());
    for (const auto& [type, system] : systems_)
      if (*type == wanted) return static_cast<S*>(system.get());
    return nullptr;
  }
  void SetInputPhase(TickPhase* phase) { input_ = phase; }
  void SetScenePhase(TickPhase* phase) { sceneActivation_ = phase; }
  void SetPointerPhase(TickPhase* phase) { pointer_ = phase; }
  void SetPhysicsPhase(PhysicsPhase* phase) { physics_ = phase; }
  void SetTweenPhase(TickPhase* phase) { tweens_ = phase; }
  void SetAnimationPhase(TickPhase* phase) { animators_ = phase; }
  void SetRenderPhase(RenderPhase* phase) { renderer_ = phase; }
  RenderPhase* renderPhase() const { return renderer_; }
  // Whether anything draws the frames: work done only for the picture can wait until it does.
  bool drawing() const { return renderer_ != nullptr; }

  // Delayed calls by method name (Component::Invoke).
  void ScheduleInvoke(Component& target, std::string method, float delay);
  void CancelInvokes(const Component& target, std::string_view method = {});
  bool IsInvoking(const Component& target, std::string_view method) const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;

  void AdvanceClocks(double realSeconds);
  int FixedStepsDue();
  void FixedStep();
  void FlushStarts();
  // The components that override one per-frame hook, in creation order; null where destroyed
  // until the end of the frame.
  struct Listed {
    uint64_t order;
    Component* component;
  };
  struct HookList {
    uint8_t hook;
    std::vector<Listed> entries;
  };
  void CallEach(HookList& list, void (Component::*hook)(), const char* hookName);
  void List(Component& component);
  void Unlist(Component& component);
  void RunInvokes();
  void FlushDestroys();
  void Compact();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Register(Component& component);
  void QueueStart(Component& component);

  WorldOptions options_;
  ProjectSettings project_;
  Time time_;
  double fixedAccumulator_ = 0;
  double frameAccumulator_ = 0;  // real time not yet run as game frames (Advance)

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where destroyed
  HookList fixedUpdaters_{kFixedUpdateHook, {}};
  HookList updaters_{kUpdateHook, {}};
  HookList lateUpdaters_{kLateUpdateHook, {}};
  bool compactDue_ = false;  // something was destroyed since the lists were last compacted
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  struct PendingInvoke {
    Ref<Component> target;
    std::string method;
    double at;
  };
  std::vector<PendingInvoke> invokes_;
  bool inFrame_ = false;
  int loadDepth_ = 0;
  std::vector<Ref<GameObject>> loading_;
  uint64_t nextOrder_ = 0;
  uint64_t nextComponentOrder_ = 0;

  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<WorldSystem>>> systems_;  // in order of making
  TickPhase* input_ = nullptr;
  TickPhase* sceneActivation_ = nullptr;
  TickPhase* pointer_ = nullptr;
  PhysicsPhase* physics_ = nullptr;
  TickPhase* tweens_ = nullptr;
  TickPhase* animators_ = nullptr;
  RenderPhase* renderer_ = nullptr;
};

}  // namespace rw
