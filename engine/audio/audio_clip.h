#pragma once
#include <string>

struct Mix_Chunk;

namespace rw {

// A sound under data/ (WAV or OGG), ready to mix. Loaded through Assets::Load<AudioClip>; one
// clip per file for the whole process. A plain WAV is only read for its length at load and
// decoded to the mixer's format the first time it plays; other files are decoded at load.
class AudioClip {
 public:
  // A decoded chunk, owned from now on.
  AudioClip(std::string name, Mix_Chunk* chunk);
  // A file whose length is known and which is decoded on first use.
  AudioClip(std::string name, std::string file, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  // Sample frames at the mixer's rate.
  int samples() const { return samples_; }

  // The decoded chunk (decoding it now if not yet); null, with an error logged, if it cannot be,
  // and null while nothing mixes (AudioDevice::SkipMixer).
  Mix_Chunk* chunk() const;

 private:
  std::string name_;
  std::string file_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool tried_ = false;
  float length_ = 0;
  int samples_ = 0;
};

}  // namespace rw
