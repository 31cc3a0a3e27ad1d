#pragma once
#include <cstdint>

struct Mix_Chunk;

namespace rw {

// A playing chunk on one mixer channel; the token tells a later sound on the same channel apart.
struct AudioVoice {
  int channel = -1;
  uint64_t token = 0;
  explicit operator bool() const { return channel >= 0; }
};

// What the mixer wrote to the output since the last ResetMeter (peak of |sample| in 0..1).
struct AudioMeter {
  float peak = 0;
  uint64_t frames = 0;
};

// The one SDL_mixer output of the process, opened on first use. Without an output device it
// opens a silent one, so clips still decode and sources still keep time.
class AudioDevice {
 public:
  // True once a mixer is open (audible or silent). Without the library there is none, and sounds
  // keep their time silently.
  static bool Open();
  // A run that nobody hears (the sim, the level checks) skips the mixer: the library is not
  // loaded and nothing is mixed, while clips keep their length (at the silent mixer's rate) and
  // sources their time. A mixer already open stays in use.
  static void SkipMixer(bool skip);
  // Whether sounds go to a mixer: one is open, or one opens when first needed.
  static bool mixing();
  static bool audible();
  // Output format of the mixer: frames per second and interleaved channels.
  static int frequency();
  static int channels();
  static int bytesPerSample();

  static AudioVoice Play(Mix_Chunk* chunk, bool loop, float volume);
  static void Stop(AudioVoice& voice);
  static void Pause(const AudioVoice& voice);
  static void Resume(const AudioVoice& voice);
  static void SetVolume(const AudioVoice& voice, float volume);
  static void SetMasterVolume(float volume);
  // Holds every playing sound (the window is minimised) and lets the same ones go on; sounds
  // paused on their own stay paused.
  static void PauseAll();
  static void ResumeAll();

  static void ResetMeter();
  static AudioMeter meter();
};

}  // namespace rw
