#pragma once

namespace rw {

// The master volume of everything the process plays. 0 mutes the output; sources keep their time.
class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1; applies to sounds already playing.
  static void SetVolume(float volume);
};

}  // namespace rw
