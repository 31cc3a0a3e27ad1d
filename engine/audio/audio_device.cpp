/*
 * Keeps the process's single mixer in one static state and hands out voices, each a channel number
 * with a token. Open makes its one attempt on the first call, falls back to SDL's dummy driver
 * when no device opens, then fills in the real output format, the channel list and the meter
 * callback. Play opens the mixer on demand and stamps the channel with a fresh token; calls that
 * take a voice touch the mixer only while that token still matches. The meter is written on the
 * audio thread and read through atomics.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace rw {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kSilentFrequency = 22050;  // mono, as the clips are made
constexpr int kChunkFrames = 1024;
constexpr int kChannelGrowth = 16;

struct Mixer {
  bool tried = false;
  bool open = false;
  bool skipped = false;
  bool audible = false;
  int frequency = kFrequency;
  int channels = kChannels;
  Uint16 format = AUDIO_S16SYS;
  float master = 1;
  std::vector<uint64_t> tokens;  // per channel, the token of the sound it was last given
  std::vector<int> heldByPauseAll;
  uint64_t nextToken = 0;
  std::atomic<uint32_t> peakBits{0};  // float bits; written on the audio thread
  std::atomic<uint64_t> frames{0};
};

Mixer& State() {
  static Mixer mixer;
  return mixer;
}

// Runs on the audio thread after all channels are mixed and volumes applied.
void SDLCALL Meter(void* udata, Uint8* stream, int len) {
  auto& m = *static_cast<Mixer*>(udata);
  // The samples are read as 16-bit integers below, which would misread other formats.
  if (m.format != AUDIO_S16SYS) return;
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  const int count = len / 2;
  int peak = 0;
  for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  float current;
  uint32_t bits = m.peakBits.load();
  std::memcpy(&current, &bits, sizeof current);
  // The largest magnitude, 32768, maps to 1.0 and 16384 to 0.5.
  const float level = peak / 32768.0f;
  if (level > current) {
    std::memcpy(&bits, &level, sizeof bits);
    m.peakBits.store(bits);
  }
  m.frames += count / std::max(1, m.channels);
}

#ifdef __linux__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, libasound prints its own lines to stderr while SDL probes it; SDL's error
// already says it in one. The library is looked up at run time, as SDL itself loads it.
void SilenceAlsa() {
  static const bool silenced = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(&IgnoreAlsaError) == 0;
  }();
  (void)silenced;
}
#else
void SilenceAlsa() {}  // ALSA is Linux's: elsewhere (the browser) there is nothing to silence
#endif

bool OpenMixer() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // A silent output mixes at the clips' own format (tools/sounds), so nothing is resampled for no one.
  const char* driver = SDL_GetCurrentAudioDriver();
  const bool silent = driver && SDL_strcmp(driver, "dummy") == 0;
  if (Mix_OpenAudio(silent ? kSilentFrequency : kFrequency, AUDIO_S16SYS, silent ? 1 : kChannels, kChunkFrames) != 0) {
    // Undoes the init so that a second attempt can start the audio subsystem again under another
    // driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void ApplyMaster(const Mixer& m) { Mix_MasterVolume(static_cast<int>(std::lround(m.master * MIX_MAX_VOLUME))); }

}  // namespace

bool AudioDevice::Open() {
  Mixer& m = State();
  if (m.tried) return m.open;
  // Set before the attempt, so a failure is final: later calls return false at once and mixing()
  // turns false.
  m.tried = true;
  try {
    Mix_Linked_Version();  // the first call loads the library
  } catch (const std::runtime_error& missing) {
    Log::Error("Audio: {}; sounds keep their time silently", missing.what());
    return false;
  }
  const bool opened = OpenMixer();
  if (!opened) {
    Log::Warning("Audio: no output device ({}); sounds keep their time silently", SDL_GetError());
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!OpenMixer()) {
      Log::Error("Audio: cannot open even a silent mixer: {}", Mix_GetError());
      return false;
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  m.audible = opened && !(driver && SDL_strcmp(driver, "dummy") == 0);
  int channels = 0;
  // The output may differ from the defaults, as with the dummy driver's 22050 Hz mono; clip sample
  // counts and the meter rely on the actual values.
  Mix_QuerySpec(&m.frequency, &m.format, &channels);
  m.channels = channels;
  m.open = true;
  // Passing -1 only asks for the current channel count; token 0 means no sound has been given to
  // the channel.
  m.tokens.assign(Mix_AllocateChannels(-1), 0);
  Mix_SetPostMix(&Meter, &m);
  // Picks up a master volume set before the mixer was open.
  ApplyMaster(m);
  return true;
}

void AudioDevice::SkipMixer(bool skip) {
  Mixer& m = State();
  m.skipped = skip;
  if (m.open) return;
  // With no mixer to report a format, clips work out their sample counts from these values.
  m.frequency = skip ? kSilentFrequency : kFrequency;
  m.channels = skip ? 1 : kChannels;
}

// Skipped, or tried without success, means no mixer; an untouched state counts as mixing because
// Play will open one.
bool AudioDevice::mixing() { return State().open || !(State().skipped || State().tried); }
bool AudioDevice::audible() { return mixing() && Open() && State().audible; }
int AudioDevice::frequency() { return State().frequency; }
int AudioDevice::channels() { return State().channels; }
int AudioDevice::bytesPerSample() { return SDL_AUDIO_BITSIZE(State().format) / 8; }

AudioVoice AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!chunk || !mixing() || !Open()) return {};
  Mixer& m = State();
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: grow rather than cut a running sound short.
    const int count = Mix_AllocateChannels(static_cast<int>(m.tokens.size()) + kChannelGrowth);
    m.tokens.resize(count, 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return {};
  }
  // A channel keeps the volume of its previous sound, so it is set for each new one; 0.5 becomes
  // 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // Counting starts at 1 so a real token never equals the 0 of an unused channel.
  m.tokens[channel] = ++m.nextToken;
  return {channel, m.tokens[channel]};
}

// A voice whose channel has since gone to another sound carries an older token, so Stop, Pause and
// the rest leave the newcomer alone.
static bool Owns(const AudioVoice& voice) {
  const Mixer& m = State();
  return voice.channel >= 0 && voice.channel < static_cast<int>(m.tokens.size()) &&
         m.tokens[voice.channel] == voice.token;
}

void AudioDevice::Stop(AudioVoice& voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.channel);
  voice = {};
}

void AudioDevice::Pause(const AudioVoice& voice) {
  if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(const AudioVoice& voice) {
  if (Owns(voice)) Mix_Resume(voice.channel);
}

void AudioDevice::PauseAll() {
  Mixer& m = State();
  if (!m.open || !m.heldByPauseAll.empty()) return;
  for (int channel = 0; channel < static_cast<int>(m.tokens.size()); ++channel) {
    // Mix_Playing also counts paused channels, hence the second test; sounds paused singly stay
    // off the list, so ResumeAll won't wake them.
    if (!Mix_Playing(channel) || Mix_Paused(channel)) continue;
    Mix_Pause(channel);
    m.heldByPauseAll.push_back(channel);
  }
}

void AudioDevice::ResumeAll() {
  Mixer& m = State();
  for (int channel : m.heldByPauseAll) Mix_Resume(channel);
  m.heldByPauseAll.clear();
}

void AudioDevice::SetVolume(const AudioVoice& voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioDevice::SetMasterVolume(float volume) {
  Mixer& m = State();
  m.master = std::clamp(volume, 0.0f, 1.0f);
  if (m.open) ApplyMaster(m);
}

void AudioDevice::ResetMeter() {
  Mixer& m = State();
  m.peakBits.store(0);
  m.frames = 0;
}

AudioMeter AudioDevice::meter() {
  const Mixer& m = State();
  const uint32_t bits = m.peakBits.load();
  float peak;
  // The atomic holds the float's raw bits, so they are copied back rather than converted.
  std::memcpy(&peak, &bits, sizeof peak);
  return {peak, m.frames.load()};
}

}  // namespace rw
