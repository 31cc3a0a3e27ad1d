#pragma once
#include <SDL_mixer.h>

namespace rw {

// The SDL_mixer functions the engine calls, from the library loaded when first needed.
struct SdlMixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_SetPostMix) SetPostMix;
  decltype(&Mix_MasterVolume) MasterVolume;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Paused) Paused;
};

// Throws std::runtime_error naming the library when it cannot be loaded.
const SdlMixerLibrary& SdlMixer();

}  // namespace rw
