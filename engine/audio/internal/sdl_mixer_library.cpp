/*
 * Builds the table of mixer function pointers on the first call and returns that same table
 * afterwards.
 */
#include "engine/audio/internal/sdl_mixer_library.h"

#include "engine/base/shared_library.h"

namespace rw {

const SdlMixerLibrary& SdlMixer() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const SdlMixerLibrary table = [] {
    const SharedLibrary lib("libSDL2_mixer-2.0.so.0");
    // Filled by position, so the entries must follow the order of the struct's fields.
    return SdlMixerLibrary{
        RW_LIBRARY_FUNCTION(lib, Mix_OpenAudio),    RW_LIBRARY_FUNCTION(lib, Mix_QuerySpec),
        RW_LIBRARY_FUNCTION(lib, Mix_AllocateChannels), RW_LIBRARY_FUNCTION(lib, Mix_SetPostMix),
        RW_LIBRARY_FUNCTION(lib, Mix_MasterVolume), RW_LIBRARY_FUNCTION(lib, Mix_LoadWAV_RW),
        RW_LIBRARY_FUNCTION(lib, Mix_FreeChunk),    RW_LIBRARY_FUNCTION(lib, Mix_PlayChannel),
        RW_LIBRARY_FUNCTION(lib, Mix_Volume),       RW_LIBRARY_FUNCTION(lib, Mix_HaltChannel),
        RW_LIBRARY_FUNCTION(lib, Mix_Pause),        RW_LIBRARY_FUNCTION(lib, Mix_Resume),
        RW_LIBRARY_FUNCTION(lib, Mix_Playing),      RW_LIBRARY_FUNCTION(lib, Mix_Paused),
    };
  }();
  return table;
}

}  // namespace rw
