/*
 * Plays short clips through a player pool and checks clip lengths, playback time, pooling, pausing
 * and muting. Playback is driven by advancing the world's frames, so source times follow game time
 * and can be checked to within milliseconds. The listener test also waits in real time, because it
 * measures what the mixer thread puts out. Mixer skipping and listener volume are set through
 * static calls, so the tests that change them set them back.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_player_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/base/asset_error.h"
#include "engine/core/world.h"
#include "support/scene.h"

namespace rw {
namespace {

constexpr double kFrame = 1.0 / 60;

// Holds a world and a sound pool that starts with one player. The pool settings are filled in
// before Init is called, and players is declared after world so that it is destroyed first.
struct Fixture {
  World world{{RW_DATA_DIR}};
  AudioPlayerPool players;
  Fixture() {
    players.pool.prefab = "audio/test/Sound";
    players.pool.preload = 1;
    players.Init(world, "SoundPool");
  }
  std::shared_ptr<AudioClip> Clip(const char* path) { return Assets::Of(world).Load<AudioClip>(path); }
};

TEST(AudioClip, LengthComesFromTheDecodedSamples) {
  // The second path has no extension, so this also covers the loader finding the file by its bare
  // name.
  struct Case {
    const char* path;
    float seconds;
  } cases[] = {{"audio/test/blip_250ms.wav", 0.25f}, {"audio/test/tone_500ms", 0.5f}, {"audio/test/hum_400ms.ogg", 0.4f}};
  World world({RW_DATA_DIR});
  for (const Case& c : cases) {
    auto clip = Assets::Of(world).Load<AudioClip>(c.path);
    EXPECT_NEAR(clip->length(), c.seconds, 0.002f) << c.path;
    EXPECT_FALSE(clip->name().empty());
  }
}

// The file exists but holds text, so the failure comes from decoding; the error must still carry
// the path as it was asked for.
TEST(AudioClip, UndecodableFileNamesThePath) {
  World world({RW_TEST_DATA_DIR});
  try {
    Assets::Of(world).Load<AudioClip>("ui/broken.wav");
    FAIL() << "a text file decoded as sound";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("ui/broken.wav"), std::string::npos) << e.what();
  }
}

TEST(AudioSource, OneShotsInOneFrameUseTwoPlayersAndBothFinish) {
  Fixture f;
  auto blip = f.Clip("audio/test/blip_250ms.wav");
  auto tone = f.Clip("audio/test/tone_500ms.wav");
  // Both sounds start in the same frame with only one player preloaded, so the second call has to
  // make the pool grow instead of taking over the first player.
  GameObject& a = f.players.Play(blip, false);
  GameObject& b = f.players.Play(tone, false);
  ASSERT_NE(&a, &b);
  Ref<AudioSource> sa(a.GetComponent<AudioSource>()), sb(b.GetComponent<AudioSource>());
  EXPECT_EQ(f.players.pool.countTaken(), 2);

  test::RunFor(f.world, 0.2);
  EXPECT_TRUE(sa->isPlaying());
  EXPECT_TRUE(sb->isPlaying());
  EXPECT_NEAR(sa->time(), 0.2f, 1e-3f);
  test::RunFor(f.world, 0.1);  // 0.3 s: the blip is over and back in the pool, the tone goes on
  EXPECT_FALSE(sa->isPlaying());
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(f.players.pool.IsTaken(a));
  EXPECT_TRUE(sb->isPlaying());
  // This brings the total to 0.55 s, past the tone's 0.5 s. Both players are then free, which
  // shows that the one added on demand stays in the pool.
  test::RunFor(f.world, 0.25);
  EXPECT_FALSE(sb->isPlaying());
  EXPECT_FALSE(f.players.pool.IsTaken(b));
  EXPECT_EQ(f.players.pool.countFree(), 2);
}

// RTLD_NOLOAD makes dlopen return a handle only if the library is already in the process, so
// asking the question does not load it.
bool MixerLibraryLoaded() { return dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr; }

// Each test is a process of its own, so the mixer's library is loaded only if this one asked for it.
TEST(AudioSource, WithTheMixerSkippedSoundsKeepTimeAndOnlyADecodedClipLoadsIt) {
  // Comes before the fixture, so that no world, pool or clip can open the mixer first.
  AudioDevice::SkipMixer(true);
  Fixture f;
  auto blip = f.Clip("audio/test/blip_250ms.wav");
  Ref<AudioSource> source(f.players.Play(blip, false).GetComponent<AudioSource>());
  test::RunFor(f.world, 0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
  test::RunFor(f.world, 0.1);
  EXPECT_FALSE(source->isPlaying());
  // A quarter of a second at 22050 gives 5512.5, and the half sample is dropped.
  EXPECT_EQ(blip->samples(), 5512);  // at the silent mixer's 22050 a second
  EXPECT_FALSE(AudioDevice::mixing());
  EXPECT_FALSE(MixerLibraryLoaded());

  // An Ogg's length takes decoding: that opens a mixer, which later sounds then use.
  EXPECT_NEAR(f.Clip("audio/test/hum_400ms.ogg")->length(), 0.4f, 0.002f);
  EXPECT_TRUE(AudioDevice::mixing());
  EXPECT_TRUE(MixerLibraryLoaded());
  AudioDevice::SkipMixer(false);
}

TEST(AudioSource, LoopPlaysUntilStoppedAndPauseHoldsTime) {
  Fixture f;
  Ref<GameObject> handle(&f.players.Play(f.Clip("audio/test/blip_250ms.wav"), true));
  Ref<AudioSource> source(handle->GetComponent<AudioSource>());
  // 1.1 s over a 0.25 s clip is four full rounds and 0.1 s into the fifth.
  test::RunFor(f.world, 1.1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 2e-3f);  // wrapped four times
  source->Pause();
  test::RunFor(f.world, 0.5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 2e-3f);
  source->UnPause();
  test::RunFor(f.world, 0.05);
  EXPECT_NEAR(source->time(), 0.15f, 2e-3f);

  f.players.Stop(handle);
  // Stop empties the caller's handle, although the player itself lives on in the pool: source
  // still refers to it and can be asked below. An emptied handle cannot stop the player once it
  // carries another sound.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(f.players.pool.countTaken(), 0);
  Ref<GameObject> stale;
  f.players.Stop(stale);  // stopping nothing is harmless
}

// Waits for the mixer thread to write at least `frames` frames.
AudioMeter Listen(uint64_t frames) {
  // The meter restarts here, so the result covers only what is mixed from now on. If the mixer
  // does not deliver within three seconds, the partial count is returned, so callers must check
  // frames before trusting peak.
  AudioDevice::ResetMeter();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (AudioDevice::meter().frames < frames && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return AudioDevice::meter();
}

TEST(AudioListener, VolumeZeroSilencesTheOutputAndKeepsTime) {
  Fixture f;
  Ref<GameObject> handle(&f.players.Play(f.Clip("audio/test/tone_500ms.wav"), true));
  Ref<AudioSource> source(handle->GetComponent<AudioSource>());
  // A tenth of a second of output, for example 4410 frames at 44100 a second.
  const uint64_t enough = AudioDevice::frequency() / 10;
  AudioMeter loud = Listen(enough);
  // Fatal on purpose: without a running mixer, the silence measured further down would prove
  // nothing.
  ASSERT_GE(loud.frames, enough) << "the mixer never ran";
  EXPECT_GT(loud.peak, 0.2f);

  AudioListener::SetVolume(0);
  Listen(AudioDevice::frequency() / 50);  // let a buffer mixed before the change drain
  AudioMeter muted = Listen(enough);
  test::RunFor(f.world, 0.3);
  AudioListener::SetVolume(1);
  EXPECT_GE(muted.frames, enough);
  EXPECT_EQ(muted.peak, 0.0f);
  EXPECT_TRUE(source->isPlaying());
  // Only the 0.3 s of game frames count here; the real time spent in Listen adds nothing to the
  // source's time.
  EXPECT_NEAR(source->time(), 0.3f, 2e-3f);
  f.players.StopAll();
}

}  // namespace
}  // namespace rw
