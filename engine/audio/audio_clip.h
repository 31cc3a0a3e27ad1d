#pragma once
#include <string>

struct Mix_Chunk;

namespace rw {

// A decoded sound (WAV or OGG under data/), ready to mix. Loaded through Assets::Load<AudioClip>.
class AudioClip {
 public:
  AudioClip(std::string name, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds, from the decoded sample count.
  float length() const { return length_; }
  int samples() const { return samples_; }

  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_;
  float length_ = 0;
  int samples_ = 0;
};

}  // namespace rw
