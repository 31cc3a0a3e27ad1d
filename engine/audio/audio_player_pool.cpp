/*
 * Takes a player from the pool and starts it; a one-shot is handed back at once with its clip's
 * length as the delay, while a loop stays out until stopped.
 */
#include "engine/audio/audio_player_pool.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace rw {

GameObject& AudioPlayerPool::Play(std::shared_ptr<AudioClip> clip, bool loop) {
  GameObject& player = pool.Get();
  auto* source = player.GetComponent<AudioSource>();
  if (!source) {
    pool.Release(player);
    throw std::runtime_error("AudioPlayerPool: template " + pool.prefab + " has no AudioSource");
  }
  // Read before `clip` is moved from on the next line.
  const float length = clip ? clip->length() : 0;
  source->clip = std::move(clip);
  source->loop = loop;
  source->Play();
  if (!loop) pool.Release(player, length);
  return player;
}

void AudioPlayerPool::Stop(Ref<GameObject>& handle) {
  if (GameObject* player = handle.Get()) pool.Release(*player);
  handle.Reset();
}

}  // namespace rw
