/*
 * Owns the objects of one world and drives them through frames. Advance turns real time into whole
 * frames; Frame moves the clocks, runs the fixed steps, then starts, updates, routines, delayed
 * calls and systems, and carries out destroys near its end. Components enter sorted hook lists
 * when they start and leave nulls there when they are destroyed. Destroy only queues, and
 * FlushDestroys does the work, so an object can still be used until then. Compact closes the gaps
 * afterwards.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/routine_scheduler.h"

namespace rw {

World::World(WorldOptions options) : options_(std::move(options)) {
  if (!options_.dataDir.empty() && std::filesystem::exists(options_.dataDir / "project.json"))
    project_ = ProjectSettings::Load(options_.dataDir / "project.json");
  time_.fixedDeltaTime = project_.fixedDeltaTime;
  routines_ = std::make_unique<RoutineScheduler>(*this);
}

World::~World() {
  for (GameObject* go : roots()) go->kept_ = false;
  for (GameObject* go : roots()) Destroy(*go);
  // Flushed while the routines and systems still exist, since DestroyNow calls into routines_ and
  // OnDestroy handlers may use either.
  FlushDestroys();
  routines_.reset();
  while (!systems_.empty()) {
    // Out of the list first, so a system's destructor never finds itself half gone.
    std::unique_ptr<WorldSystem> last = std::move(systems_.back().second);
    systems_.pop_back();
    last.reset();
  }
}

void World::SetProject(ProjectSettings project) {
  project_ = std::move(project);
  time_.fixedDeltaTime = project_.fixedDeltaTime;
}

// The order of everything that happens in a frame.
void World::Frame(double realSeconds, bool draw) {
  inFrame_ = true;
  AdvanceClocks(realSeconds);
  if (input_) input_->Tick(time_);              // 1. pointer and keys, live or scripted; presses to widgets or colliders
  if (pointer_) pointer_->Tick(time_);
  // FixedStepsDue takes the steps out of the accumulator, so it is called just once, as the loop
  // starts.
  for (int i = FixedStepsDue(); i > 0; --i)     // 2. fixed steps: FixedUpdate, routines, physics, contacts
    FixedStep();
  FlushStarts();                                // 3. Start before a component's first Update, then Update
  CallEach(updaters_, &Component::Update, "Update");
  routines_->ResumeFrame();                     // 4. routines waiting for a frame or for time; delayed calls
  RunInvokes();
  if (tweens_) tweens_->Tick(time_);            // 5. tweens
  if (animators_) animators_->Tick(time_);      // 6. animators: transitions, state callbacks, clip events
  CallEach(lateUpdaters_, &Component::LateUpdate, "LateUpdate");  // 7. LateUpdate
  FlushDestroys();                              // 8. deferred destroys, then a scene allowed to activate
  if (sceneActivation_) sceneActivation_->Tick(time_);
  inFrame_ = false;
  if (renderer_ && draw) renderer_->Render(*this);  // 9. render
}

void World::Advance(double realSeconds) {
  // A long stall is dropped rather than caught up, so one slow frame cannot snowball.
  constexpr int kMostFramesAtOnce = 10;
  // With 25 frames' worth of time waiting, 10 run and 15 are dropped; with 2.5, two run and half a
  // frame is kept. However many run, the world is rendered once at most.
  frameAccumulator_ = std::min(frameAccumulator_ + realSeconds, kMostFramesAtOnce * kGameFrame);
  const int due = static_cast<int>((frameAccumulator_ + 1e-9) / kGameFrame);
  frameAccumulator_ = std::max(0.0, frameAccumulator_ - due * kGameFrame);
  for (int i = 0; i < due; ++i) Frame(kGameFrame, false);
  if (renderer_) renderer_->Render(*this);
}

void World::AdvanceClocks(double realSeconds) {
  time_.unscaledDeltaTime = static_cast<float>(realSeconds);
  // Capped first, then scaled: a 1 s frame at timeScale 0.5 with the default cap gives about 0.167
  // s of game time, while the unscaled clocks gain the full second.
  time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.unscaledTime += realSeconds;
  time_.realtimeSinceStartup += realSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
}

int World::FixedStepsDue() {
  fixedAccumulator_ += time_.deltaTime;
  if (time_.fixedDeltaTime <= 0) return 0;
  // A small tolerance keeps 1/60 frames from drifting a step late against 0.02 steps.
  const double step = time_.fixedDeltaTime;
  // Starting from 0 with 1/60 s frames and 0.02 s steps, the first frame gives no step and the
  // next five give one each, so five steps fill six frames. The sixth only just reaches 0.02,
  // where rounding could otherwise lose the step.
  int steps = static_cast<int>((fixedAccumulator_ + 1e-7) / step);
  fixedAccumulator_ -= steps * step;
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  return steps;
}

void World::FixedStep() {
  const float frameDelta = time_.deltaTime;
  time_.deltaTime = time_.fixedDeltaTime;
  time_.fixedTime += time_.fixedDeltaTime;
  ++time_.fixedStepCount;
  time_.inFixedTimeStep = true;
  FlushStarts();
  CallEach(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
  routines_->ResumeFixed();
  if (physics_) {
    physics_->Simulate(time_.fixedDeltaTime);
    physics_->WritePoses();
    physics_->DeliverContacts();
  }
  time_.inFixedTimeStep = false;
  time_.deltaTime = frameDelta;
}

void World::FlushStarts() {
  // By index, since a Start may queue more components; those are handled in this same pass. One
  // that is inactive now is dropped by the clear below, so it has to be queued again to start.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].Get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    List(*c);
    c->Run(&Component::Start, "Start");
  }
  startQueue_.clear();
}

// Index loop: no component joins a list while one is being called (only Start lists one).
void World::CallEach(HookList& list, void (Component::*hook)(), const char* hookName) {
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (Component* c = list.entries[i].component; c && c->isActiveAndEnabled()) c->Run(hook, hookName);
}

// A started component joins the lists of the hooks it has, at its place in creation order
// (usually the end: components mostly start in the order they were made).
void World::List(Component& component) {
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    if (!(component.frameHooks_ & list->hook)) continue;
    // With orders 3, 7 and 9 listed, order 5 steps back past 9 and 7 and goes in after 3. The
    // bisection in Unlist depends on this sorting.
    auto& entries = list->entries;
    auto at = entries.end();
    while (at != entries.begin() && (at - 1)->order > component.order_) --at;
    entries.insert(at, {component.order_, &component});
  }
}

// Leaves a null behind, found by bisection on creation order; Compact sweeps them away.
void World::Unlist(Component& component) {
  if (!component.started_) return;
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    if (!(component.frameHooks_ & list->hook)) continue;
    auto& entries = list->entries;
    auto at = std::lower_bound(entries.begin(), entries.end(), component.order_,
                               [](const Listed& e, uint64_t order) { return e.order < order; });
    // The emptied entry keeps its order, so the list stays sorted for later searches.
    if (at != entries.end() && at->component == &component) at->component = nullptr;
  }
  compactDue_ = true;
}

void World::ScheduleInvoke(Component& target, std::string method, float delay) {
  invokes_.push_back({Ref<Component>(target), std::move(method), time_.time + delay});
}

void World::CancelInvokes(const Component& target, std::string_view method) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) {
    return p.target.Get() == &target && (method.empty() || p.method == method);
  });
}

bool World::IsInvoking(const Component& target, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.target.Get() == &target && p.method == method; });
}

void World::RunInvokes() {
  // Due calls are moved out before any of them runs, because a called method may schedule or
  // cancel and so change invokes_. One that it schedules with no delay waits for the next
  // RunInvokes.
  std::vector<PendingInvoke> due;
  std::erase_if(invokes_, [&](PendingInvoke& p) {
    if (!p.target) return true;
    if (p.at > time_.time + 1e-9) return false;
    due.push_back(std::move(p));
    return true;
  });
  // Calls due at 1.20 and 1.05 both run in a frame at 1.25, the 1.05 one first; equal times keep
  // the order they were scheduled in.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.at < b.at; });
  for (auto& p : due)
    if (Component* c = p.target.Get(); c && !c->IsDestroying() && !c->CallMethod(p.method))
      Log::Warning("Invoke: {} has no method named {}", c->name(), p.method);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  go.order_ = nextOrder_++;
  go.index_ = objects_.size();
  objects_.push_back(std::move(owned));
  go.transform_ = &go.AddComponent<Transform>();
  if (loadDepth_ > 0) {
    go.dormant_ = true;
    loading_.emplace_back(go);
  }
  if (parent) go.transform_->SetParent(parent, false);
  go.RefreshActive(true);
  return go;
}

void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  // A repeated Destroy is ignored from the first one on, so an object is queued at most once.
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  if (&component == component.gameObject().transform_) {
    Log::Warning("Destroy: a Transform goes only with its object ({})", component.name());
    return;
  }
  component.destroying_ = true;
  componentDestroyQueue_.emplace_back(component);
}

// Marks the root, because DestroySceneObjects looks at roots only; the whole tree is kept with it.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root()->gameObject().kept_ = true; }

void World::DestroySceneObjects() {
  for (GameObject* go : roots())
    if (!go->kept_) Destroy(*go);
}

void World::FlushDestroys() {
  std::erase_if(timedDestroys_, [&](TimedDestroy& t) {
    if (!t.object) return true;
    if (t.at > time_.time + 1e-9) return false;
    Destroy(*t.object);
    return true;
  });
  // Handlers may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Each batch is taken out whole, so handlers can queue more while it is walked. A Ref may have
    // gone null by its turn, as for a child destroyed along with its parent.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (GameObject* go = ref.Get()) DestroyNow(*go);
  }
  if (compactDue_) Compact();
}

// Sweeps the nulls that destroys left, once per flush rather than once per object.
void World::Compact() {
  compactDue_ = false;
  std::erase(objects_, nullptr);
  // index_ must equal the slot, because DestroyNow uses it to reach the owning pointer: in [A,
  // null, C], C goes from 2 to 1.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->index_ = i;
  for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(list->entries, [](const Listed& e) { return e.component == nullptr; });
}

void World::DestroyNow(Component& component) {
  GameObject& go = component.gameObject();
  component.NotifyDisabled();
  if (component.awoken_) component.Run(&Component::OnDestroy, "OnDestroy");
  // Done after OnDestroy, so that calls it scheduled go too, and before the component is freed
  // below, since the hook lists hold raw pointers.
  routines_->StopAll(component);
  CancelInvokes(component);
  Unlist(component);
  std::erase_if(go.components_, [&](auto& c) { return c.get() == &component; });
  // Rebuilt from the components that remain, as another one may have the same hook.
  go.hooks_ = 0;
  for (auto& c : go.components_) go.hooks_ |= c->frameHooks_;
}

void World::DestroyNow(GameObject& object) {
  // Children first, so a child's OnDestroy still sees its parent.
  while (object.transform_->childCount() > 0) {
    // Taken from the back, which SetParent removes without a search. The child detaches itself in
    // its own DestroyNow, and that is what ends the loop.
    GameObject& child = object.transform_->GetChild(object.transform_->childCount() - 1)->gameObject();
    child.destroying_ = true;
    DestroyNow(child);
  }
  for (auto& c : object.components_) c->NotifyDisabled();
  for (auto& c : object.components_) {
    if (c->awoken_) c->Run(&Component::OnDestroy, "OnDestroy");
    routines_->StopAll(*c);
    CancelInvokes(*c);
  }
  object.transform_->SetParent(nullptr, false);
  for (auto& c : object.components_) Unlist(*c);
  compactDue_ = true;
  // Out of its slot before it goes, in case a destructor makes another object.
  std::unique_ptr<GameObject> dying = std::move(objects_[object.index_]);
}

GameObject* World::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  for (const auto& go : objects_) {
    if (!go || go->destroying_ || !go->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (go->name == name) return go.get();
    } else if (!go->transform_->parent() && go->name == first) {
      // "Level/Door/Handle" looks for a root named Level, then for Door/Handle below it. If that
      // fails or is inactive, the scan goes on to the next root named Level.
      Transform* t = go->transform_->Find(name.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& go : objects_)
    if (go && !go->destroying_ && go->activeInHierarchy_ && go->tag == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (go && !go->destroying_ && go->activeInHierarchy_ && go->tag == tag) out.push_back(go.get());
  return out;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (go && !go->transform_->parent()) out.push_back(go.get());
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
  return out;
}

void World::BeginLoad() { ++loadDepth_; }

void World::EndLoad() {
  // Nested loads wake nothing until the outermost one ends.
  if (--loadDepth_ > 0) return;
  // Waking may create or load more objects, so the list is taken out first. dormant_ is then
  // cleared on all of them before any is refreshed, so none wakes among objects still marked.
  auto woken = std::move(loading_);
  loading_.clear();
  for (auto& ref : woken)
    if (ref) ref->dormant_ = false;
  for (auto& ref : woken)
    if (GameObject* go = ref.Get(); go && !go->transform_->parent()) go->RefreshActive(true);
  // Objects loaded under an existing parent.
  for (auto& ref : woken)
    if (GameObject* go = ref.Get()) go->RefreshActive(true);
}

void World::Register(Component& component) { component.order_ = nextComponentOrder_++; }

void World::QueueStart(Component& component) { startQueue_.emplace_back(component); }

}  // namespace rw
