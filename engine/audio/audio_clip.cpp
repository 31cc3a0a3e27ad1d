/*
 * Loads a sound by one of two routes: a PCM WAV is measured from its headers and kept as a file
 * name until chunk() is called, while other files are decoded at once by the mixer. The loader is
 * registered with Assets during static initialisation and looks in a process-wide table of weak
 * pointers first, so a clip lives only as long as its holders.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace rw {
namespace {

// Bytes go through uint8_t so values above 127 don't sign-extend; the top byte is widened to
// unsigned before its shift so it can't run into an int's sign bit.
uint32_t Le32(const char* p) {
  return static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8 | static_cast<uint8_t>(p[2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
uint16_t Le16(const char* p) { return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8); }

// Seconds of an uncompressed (integer or float PCM) WAV from its chunk headers, without reading
// the samples; none for anything else, which the mixer then decodes.
std::optional<float> PcmWavSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t bytesPerSecond = 0;
  char header[8];
  while (in.read(header, 8)) {
    const uint32_t size = Le32(header + 4);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
      const uint16_t format = Le16(fmt);
      if (format != 1 && format != 3) return std::nullopt;
      bytesPerSecond = Le32(fmt + 8);
      // Chunks are padded to an even length: a fmt size of 18 skips its 2 remaining bytes, a size
      // of 19 would skip 4.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (bytesPerSecond == 0) return std::nullopt;
      // With 88200 data bytes at 44100 bytes per second this gives 2 seconds.
      return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

// The final 1 hands the stream to the mixer, which closes it even when decoding fails.
Mix_Chunk* Decode(const std::string& file) { return Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1); }

// Clips by file for the whole process: worlds and level loads share one decode.
std::map<std::string, std::weak_ptr<AudioClip>>& Loaded() {
  static std::map<std::string, std::weak_ptr<AudioClip>> clips;
  return clips;
}

std::shared_ptr<void> LoadAudioClip(Assets& assets, const std::string& path) {
  const std::string file = assets.Resolve(path).string();
  if (auto known = Loaded()[file].lock()) return known;
  const std::string name = std::filesystem::path(path).stem().string();
  const std::optional<float> seconds = PcmWavSeconds(file);
  // A run that skips the mixer opens one only for a clip whose length takes decoding.
  if (AudioDevice::mixing() || !seconds) AudioDevice::Open();
  // After a failed Open, mixing() is false, so a clip that needs decoding stops here.
  if (!seconds && !AudioDevice::mixing()) throw AssetError(path, "", "no audio mixer to decode the clip");
  std::shared_ptr<AudioClip> clip;
  if (seconds) {
    clip = std::make_shared<AudioClip>(name, file, *seconds);
  } else {
    Mix_Chunk* chunk = Decode(file);
    if (!chunk) throw AssetError(path, "", std::string("cannot decode the sound: ") + Mix_GetError());
    clip = std::make_shared<AudioClip>(name, chunk);
  }
  Loaded()[file] = clip;
  return clip;
}

const bool kAudioClipLoader [[maybe_unused]] =
    (Assets::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, &LoadAudioClip), true);

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk), tried_(true) {
  // The mixer converts chunks to its output format on load, so the byte count is divided by the
  // device's frame size: 16-bit stereo has 4 bytes a frame.
  const int frameBytes = AudioDevice::bytesPerSample() * AudioDevice::channels();
  samples_ = frameBytes > 0 ? static_cast<int>(chunk_->alen / frameBytes) : 0;
  length_ = AudioDevice::frequency() > 0 ? static_cast<float>(samples_) / AudioDevice::frequency() : 0;
}

AudioClip::AudioClip(std::string name, std::string file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length),
      samples_(static_cast<int>(std::lround(static_cast<double>(length) * AudioDevice::frequency()))) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() const {
  if (!tried_ && AudioDevice::mixing()) {
    // Set before decoding so a bad file is logged once; while nothing mixes it stays false and a
    // later call may still decode.
    tried_ = true;
    chunk_ = Decode(file_);
    if (!chunk_) Log::Error("Audio: cannot decode {}: {}", file_, Mix_GetError());
  }
  return chunk_;
}

}  // namespace rw
