/*
 * Recycles template instances through one list of entries, each marked taken or free. Init must
 * run first, since it stores the world and creates the home object that parents free copies and
 * carries the delayed releases. Get picks a free entry or makes one, and Release parks it again.
 * Each Get raises the entry's lease, which is how a pending delayed release notices that its copy
 * has since gone to another user.
 */
#include "engine/assets/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace rw {
namespace {

// Owns the delayed releases of a pool: they stop with the home object.
class PoolHome final : public Component {};

}  // namespace

// The delayed releases hold a raw pointer to this pool, so they are stopped before it goes.
ObjectPool::~ObjectPool() {
  if (GameObject* home = home_.Get())
    if (auto* keeper = home->GetComponent<PoolHome>()) world_->routines().StopAll(*keeper);
}

void ObjectPool::Fields(FieldVisitor& v) {
  v("prefab", prefab);
  v("preload", preload);
}

void ObjectPool::Init(World& world, const std::string& name, Transform* parent) {
  if (prefab.empty()) throw std::invalid_argument("ObjectPool " + name + ": no template (prefab) given");
  world_ = &world;
  GameObject& home = world.CreateObject(name, parent);
  home.AddComponent<PoolHome>();
  home_.Reset(&home);
  for (int i = 0; i < preload; ++i) Park(Make());
}

GameObject& ObjectPool::Make() {
  if (!world_) throw std::logic_error("ObjectPool of " + prefab + " used before Init");
  GameObject& made = Assets::Of(*world_).Instantiate(prefab, home() ? &home()->transform() : nullptr);
  // The first copy made supplies the pose that Get restores, read here before any user can move
  // it.
  if (!poseKnown_) {
    position_ = made.transform().localPosition();
    rotation_ = made.transform().localRotation();
    scale_ = made.transform().localScale();
    poseKnown_ = true;
  }
  // Entered as taken, so a preloaded copy becomes free only through Park.
  entries_.push_back({Ref<GameObject>(made), true, 0});
  return made;
}

void ObjectPool::Park(GameObject& instance) {
  Entry* e = Find(instance);
  e->taken = false;
  instance.SetActive(false);
  instance.transform().SetParent(home() ? &home()->transform() : nullptr, false);
}

GameObject& ObjectPool::Get(Transform* parent) {
  // Copies destroyed elsewhere leave empty references; dropping them first means a free entry
  // found below refers to a live object.
  std::erase_if(entries_, [](const Entry& e) { return !e.object; });
  auto free = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.taken; });
  GameObject* instance = nullptr;
  if (free == entries_.end()) {
    instance = &Make();
    instance->SetActive(false);
  } else {
    instance = free->object.Get();
  }
  // Make appends to entries_, which can invalidate `free`, so the entry is looked up afresh.
  Entry& entry = *Find(*instance);
  entry.taken = true;
  ++entry.lease;
  Transform& t = instance->transform();
  // Parent and pose are set while the copy is still inactive, so it wakes in its final place.
  t.SetParent(parent, false);
  t.SetLocalPosition(position_);
  t.SetLocalRotation(rotation_);
  t.SetLocalScale(scale_);
  instance->SetActive(true);
  return *instance;
}

bool ObjectPool::Release(GameObject& instance) {
  Entry* e = Find(instance);
  if (!e || !e->taken) return false;
  Park(instance);
  return true;
}

void ObjectPool::Release(GameObject& instance, float delay) {
  const Entry* e = Find(instance);
  if (!e || !e->taken) return;
  if (delay <= 0 || !home()) {
    Release(instance);
    return;
  }
  world_->routines().Start(*home()->GetComponent<PoolHome>(),
                           ReleaseLater(this, Ref<GameObject>(instance), e->lease, delay));
}

Routine ObjectPool::ReleaseLater(ObjectPool* pool, Ref<GameObject> instance, uint32_t lease, float delay) {
  co_await WaitForSeconds(delay);
  // A copy taken at lease 1, released early and handed out again is at lease 2; the old wait still
  // carries 1 and leaves it alone.
  if (GameObject* go = instance.Get())
    if (const Entry* e = pool->Find(*go); e && e->taken && e->lease == lease) pool->Release(*go);
}

void ObjectPool::ReleaseAll() {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (GameObject* go = entries_[i].object.Get(); go && entries_[i].taken) Park(*go);
}

ObjectPool::Entry* ObjectPool::Find(const GameObject& instance) {
  for (Entry& e : entries_)
    if (e.object.Get() == &instance) return &e;
  return nullptr;
}

const ObjectPool::Entry* ObjectPool::Find(const GameObject& instance) const {
  return const_cast<ObjectPool*>(this)->Find(instance);
}

bool ObjectPool::IsTaken(const GameObject& instance) const {
  const Entry* e = Find(instance);
  return e && e->taken;
}

int ObjectPool::countTaken() const {
  // Destroyed copies stay listed until the next Get, so they are filtered out here.
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.object && e.taken; }));
}

int ObjectPool::countFree() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.object && !e.taken; }));
}

}  // namespace rw
