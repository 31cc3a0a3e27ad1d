#pragma once
#include <memory>
#include <string>

#include "engine/assets/object_pool.h"

namespace rw {

class AudioClip;
class GameObject;

// Sound players taken from a pool: each sound gets a copy of a template that carries an
// AudioSource, which goes back to the pool when a one-shot ends or when stopped.
class AudioPlayerPool {
 public:
  ObjectPool pool;

  void Fields(FieldVisitor& v) { pool.Fields(v); }
  void Init(World& world, const std::string& name, Transform* parent = nullptr) { pool.Init(world, name, parent); }

  // The player now sounding `clip`; a one-shot returns itself after the clip's length.
  GameObject& Play(std::shared_ptr<AudioClip> clip, bool loop);
  // Returns the player when it is still out (which stops it) and clears the handle.
  void Stop(Ref<GameObject>& handle);
  void StopAll() { pool.ReleaseAll(); }
};

}  // namespace rw
