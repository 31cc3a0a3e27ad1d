// SDL_mixer, loaded when first called, like SDL itself (sdl_on_demand.cpp): a sim mixes nothing.
#ifndef __EMSCRIPTEN__
#include <SDL_mixer.h>

#include "engine/base/shared_library.h"

namespace {
// `constinit` makes the object ready before any constructor of a static runs, so a forwarder
// reached that early still finds a usable library object. The name is the runtime soname, which a
// player's machine has without the development package.
constinit const rw::SharedLibrary kSdlMixer("libSDL2_mixer-2.0.so.0");
}  // namespace

extern "C" {

// Each function's name stands twice, as the symbol defined here and as the one asked of the
// library, and the two must agree: Mix_Pause and Mix_Resume share a signature, so a mix-up would
// go unnoticed by the type checks. Mix_GetError needs no line, being a macro for SDL_GetError,
// which has its forwarder with SDL's own. The callback given to Mix_SetPostMix runs on the audio
// thread.
const SDL_version * Mix_Linked_Version(void) RW_FORWARD(kSdlMixer, Mix_Linked_Version)
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) RW_FORWARD(kSdlMixer, Mix_OpenAudio, frequency, format, channels, chunksize)
int Mix_QuerySpec(int *frequency, Uint16 *format, int *channels) RW_FORWARD(kSdlMixer, Mix_QuerySpec, frequency, format, channels)
int Mix_AllocateChannels(int numchans) RW_FORWARD(kSdlMixer, Mix_AllocateChannels, numchans)
void Mix_SetPostMix(void (SDLCALL *mix_func)(void *udata, Uint8 *stream, int len), void *arg) RW_FORWARD(kSdlMixer, Mix_SetPostMix, mix_func, arg)
int Mix_MasterVolume(int volume) RW_FORWARD(kSdlMixer, Mix_MasterVolume, volume)
Mix_Chunk * Mix_LoadWAV_RW(SDL_RWops *src, int freesrc) RW_FORWARD(kSdlMixer, Mix_LoadWAV_RW, src, freesrc)
void Mix_FreeChunk(Mix_Chunk *chunk) RW_FORWARD(kSdlMixer, Mix_FreeChunk, chunk)
int Mix_PlayChannel(int channel, Mix_Chunk *chunk, int loops) RW_FORWARD(kSdlMixer, Mix_PlayChannel, channel, chunk, loops)
int Mix_Volume(int channel, int volume) RW_FORWARD(kSdlMixer, Mix_Volume, channel, volume)
int Mix_HaltChannel(int channel) RW_FORWARD(kSdlMixer, Mix_HaltChannel, channel)
void Mix_Pause(int channel) RW_FORWARD(kSdlMixer, Mix_Pause, channel)
void Mix_Resume(int channel) RW_FORWARD(kSdlMixer, Mix_Resume, channel)
int Mix_Playing(int channel) RW_FORWARD(kSdlMixer, Mix_Playing, channel)
int Mix_Paused(int channel) RW_FORWARD(kSdlMixer, Mix_Paused, channel)

}  // extern "C"
#endif
