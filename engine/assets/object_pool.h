#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class FieldVisitor;
class GameObject;
class Transform;
class World;

// Copies of one template, handed out and taken back instead of made and destroyed each time.
// Free copies wait, inactive, under the pool's home object.
class ObjectPool {
 public:
  std::string prefab;  // template path of the copies
  int preload = 0;     // copies made by Init

  ObjectPool() = default;
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  void Fields(FieldVisitor& v);

  // Makes the home object `name` under `parent` (a root when null) and the preloaded copies.
  void Init(World& world, const std::string& name, Transform* parent = nullptr);
  bool initialized() const { return world_ != nullptr; }

  // A free copy (or a new one), active under `parent` with the template's local pose.
  GameObject& Get(Transform* parent = nullptr);
  // Takes a copy back: inactive, under the home. False when it is not a taken copy of this pool.
  bool Release(GameObject& instance);
  // Takes the copy back after `delay` seconds of game time, unless it was released (and maybe
  // handed out again) meanwhile.
  void Release(GameObject& instance, float delay);
  void ReleaseAll();

  bool IsTaken(const GameObject& instance) const;
  int countTaken() const;
  int countFree() const;
  GameObject* home() const { return home_.Get(); }

 private:
  struct Entry {
    Ref<GameObject> object;
    bool taken = false;
    uint32_t lease = 0;  // bumped on every Get so a late delayed release can tell
  };
  Entry* Find(const GameObject& instance);
  const Entry* Find(const GameObject& instance) const;
  GameObject& Make();
  void Park(GameObject& instance);
  static Routine ReleaseLater(ObjectPool* pool, Ref<GameObject> instance, uint32_t lease, float delay);

  World* world_ = nullptr;
  Ref<GameObject> home_;
  std::vector<Entry> entries_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  bool poseKnown_ = false;
};

}  // namespace rw
