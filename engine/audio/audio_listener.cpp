/*
 * Holds one process-wide volume, clamped before it is stored, and passes it on to the audio
 * device.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_device.h"

namespace rw {
namespace {
float gVolume = 1;
}

float AudioListener::volume() { return gVolume; }

void AudioListener::SetVolume(float volume) {
  gVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice::SetMasterVolume(gVolume);
}

}  // namespace rw
