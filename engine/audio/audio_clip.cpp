#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/base/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"

namespace rw {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {
  const int frameBytes = AudioDevice::bytesPerSample() * AudioDevice::channels();
  samples_ = frameBytes > 0 ? static_cast<int>(chunk_->alen / frameBytes) : 0;
  length_ = AudioDevice::frequency() > 0 ? static_cast<float>(samples_) / AudioDevice::frequency() : 0;
}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

namespace {

std::shared_ptr<void> LoadClip(Assets& assets, const std::string& path) {
  if (!AudioDevice::Open()) throw AssetError(path, "", "no audio mixer to decode the clip");
  const std::string file = assets.Resolve(path).string();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) throw AssetError(path, "", std::string("cannot decode the sound: ") + Mix_GetError());
  return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), chunk);
}

const bool kRegistered [[maybe_unused]] = (Assets::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, &LoadClip), true);

}  // namespace
}  // namespace rw
