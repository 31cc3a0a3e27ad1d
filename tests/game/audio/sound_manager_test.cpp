/*
 * Runs the sound manager from its template against a real World and follows its pooled players:
 * taken when a cue starts, returned when a one-shot ends or a sound is stopped. Pool checks
 * advance world time with RunFor, while the mute test also waits in real time for the mixer thread
 * and reads its meter. Listener volume, preferences and the save singleton outlive a single World,
 * so the tests put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/audio/sound_manager.h"
#include "game/save/save_config.h"
#include "game/save/save_manager.h"
#include "support/scene.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Fixture {
  World world{{RW_DATA_DIR}};
  Ref<SoundManager> sounds;
  Fixture() { sounds.Reset(Assets::Of(world).Instantiate("audio/SoundManager").GetComponent<SoundManager>()); }
  // The listener volume is static and would outlive this world, so a muted case would otherwise
  // silence the tests after it.
  ~Fixture() { AudioListener::SetVolume(1); }
  ObjectPool& pool() { return sounds->soundPool; }
  // The players now out of the pool.
  std::vector<GameObject*> Taken() {
    std::vector<GameObject*> out;
    for (Transform* child : pool().home()->transform().children())
      if (pool().IsTaken(child->gameObject())) out.push_back(&child->gameObject());
    return out;
  }
  static AudioSource& Source(GameObject& player) { return *player.GetComponent<AudioSource>(); }
};

using Cue = void (SoundManager::*)();

TEST(SoundManager, EachCuePlaysItsOwnClipOnItsOwnPlayer) {
  struct Case {
    const char* cue;
    Cue call;
    const char* clip;  // null: the cue plays nothing
  } cases[] = {
      {"Win", &SoundManager::Win, "win"},
      {"Lose", &SoundManager::Lose, nullptr},
      {"Cut", &SoundManager::Cut, "cut"},
      {"Diamond", &SoundManager::Diamond, "diamond"},
      {"PlayBlueDiamond", &SoundManager::PlayBlueDiamond, "gem_blue"},
      {"PlayPurpleDiamond", &SoundManager::PlayPurpleDiamond, "gem_purple"},
      {"PlayOrangeDiamond", &SoundManager::PlayOrangeDiamond, "gem_orange"},
      {"Hit", &SoundManager::Hit, nullptr},
      {"PlayBrokenBoardSound", &SoundManager::PlayBrokenBoardSound, "broken_board"},
      {"PlayBoardDrop", &SoundManager::PlayBoardDrop, nullptr},
      {"PlayKnifeDrop", &SoundManager::PlayKnifeDrop, "knife_drop"},
      {"PlayExplosion", &SoundManager::PlayExplosion, "explosion"},
      {"PlayerBtnSound", &SoundManager::PlayerBtnSound, "button"},
      {"PlayUnlock", &SoundManager::PlayUnlock, "unlock"},
      {"PlayFire", &SoundManager::PlayFire, "fire"},
      {"PlaySplash", &SoundManager::PlaySplash, "splash"},
  };
  Fixture f;
  std::set<GameObject*> players;
  std::set<const AudioClip*> clips;
  float longest = 0;
  for (const Case& c : cases) {
    // Comparing the taken players before and after the call shows both outcomes: one more for a
    // cue with a clip, the same number for a silent cue such as Lose.
    const auto before = f.Taken();
    (f.sounds.Get()->*c.call)();
    const auto after = f.Taken();
    if (!c.clip) {
      EXPECT_EQ(after.size(), before.size()) << c.cue << " took a player";
      continue;
    }
    ASSERT_EQ(after.size(), before.size() + 1) << c.cue;
    // No frame runs between cues, so no player goes back during the loop. The newest one is
    // expected last among the pool's children; if it were not, the insert below would report a
    // reuse.
    GameObject* player = after.back();
    EXPECT_TRUE(players.insert(player).second) << c.cue << " reused a player that is still sounding";
    AudioSource& source = Fixture::Source(*player);
    ASSERT_TRUE(source.clip) << c.cue;
    EXPECT_EQ(source.clip->name(), c.clip) << c.cue;
    EXPECT_TRUE(clips.insert(source.clip.get()).second) << c.cue << " shares a clip";
    EXPECT_TRUE(source.isPlaying()) << c.cue;
    EXPECT_FALSE(source.loop) << c.cue;
    EXPECT_GT(source.clip->length(), 0.05f) << c.cue;
    EXPECT_LT(source.clip->length(), 1.5f) << c.cue;
    longest = std::max(longest, source.clip->length());
  }
  // World time starts moving here, so waiting for the longest clip plus 50 ms covers all the
  // others as well.
  test::RunFor(f.world, longest + 0.05);
  EXPECT_TRUE(f.Taken().empty()) << "every one-shot goes back after its clip";
}

TEST(SoundManager, TwoOneShotsInAFrameBothPlayToTheirEnd) {
  Fixture f;
  const Ref<GameObject> cut = f.sounds->PlaySound(f.sounds->cutSound, false);
  const Ref<GameObject> win = f.sounds->PlaySound(f.sounds->winSound, false);
  ASSERT_TRUE(cut && win);
  ASSERT_NE(cut.Get(), win.Get());
  // The steps below need the cut clip to be the shorter one by more than 50 ms. With lengths of
  // 0.3 and 0.8 s the checks fall at 0.25 s (both play), 0.35 s (cut is back, win is out) and 0.85
  // s (both are back).
  const float cutLength = f.sounds->cutSound->length(), winLength = f.sounds->winSound->length();
  test::RunFor(f.world, cutLength - 0.05);
  EXPECT_TRUE(Fixture::Source(*cut).isPlaying());
  EXPECT_TRUE(Fixture::Source(*win).isPlaying());
  test::RunFor(f.world, 0.1);
  EXPECT_FALSE(f.pool().IsTaken(*cut));
  EXPECT_TRUE(f.pool().IsTaken(*win));
  test::RunFor(f.world, winLength - cutLength);
  EXPECT_FALSE(f.pool().IsTaken(*win));
}

TEST(SoundManager, ALoopingFloorPlaysUntilItsHolderOrStopAllEndsIt) {
  Fixture f;
  Ref<GameObject> jet = f.sounds->PlayJet();
  ASSERT_TRUE(jet);
  EXPECT_EQ(jet->GetComponent<AudioSource>()->clip->name(), "jet");
  EXPECT_TRUE(jet->GetComponent<AudioSource>()->loop);
  // The jet goes back first, so that the later check for an empty pool concerns the floor sound
  // alone.
  f.sounds->StopSound(jet);
  Ref<GameObject> floor = f.sounds->MoveFloor();
  ASSERT_TRUE(floor);
  // StopSound clears the handle it is given, so the source is held separately to be inspected
  // after the stop.
  const Ref<AudioSource> source(floor->GetComponent<AudioSource>());
  EXPECT_EQ(source->clip->name(), "moving_floor");
  EXPECT_TRUE(source->loop);
  // Three clip lengths is well past the point where a one-shot would have been returned.
  test::RunFor(f.world, 3 * source->clip->length());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(f.pool().IsTaken(*floor));

  f.sounds->StopSound(floor);
  EXPECT_FALSE(floor) << "the holder's handle is cleared";
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(f.Taken().empty());
  f.sounds->StopSound(floor);  // already returned: only the handle is touched

  Ref<GameObject> again = f.sounds->MoveFloor();
  // A one-shot joins the looping floor so that StopAllSound has both kinds to end.
  f.sounds->PlayerBtnSound();
  test::RunFor(f.world, 0.02);
  f.sounds->StopAllSound();
  EXPECT_TRUE(f.Taken().empty());
  // StopAllSound returns the player but leaves this handle set. The holder's own StopSound
  // afterwards is what clears it, and it must cope with a player already back in the pool.
  EXPECT_FALSE(again->GetComponent<AudioSource>()->isPlaying());
  f.sounds->StopSound(again);
  EXPECT_FALSE(again);
}

TEST(SoundManager, AnEarlyReturnedOneShotsScheduleLeavesTheNextSoundAlone) {
  Fixture f;
  const Ref<GameObject> first = f.sounds->PlaySound(f.sounds->explosionSound, false);
  test::RunFor(f.world, 0.1);
  // This returns the player while the one-shot's own timed return is still pending.
  f.sounds->StopAllSound();
  EXPECT_FALSE(f.pool().IsTaken(*first));
  const Ref<GameObject> floor = f.sounds->MoveFloor();
  ASSERT_EQ(floor.Get(), first.Get()) << "the freed player is handed out again";
  // Time now passes the old due moment. If the explosion lasted 1 s, its return was due at 1 s and
  // the clock reaches 1.1 s, with the same player now carrying the floor sound.
  test::RunFor(f.world, f.sounds->explosionSound->length());
  EXPECT_TRUE(f.pool().IsTaken(*floor)) << "the old one-shot's return must not take the floor sound";
  EXPECT_TRUE(Fixture::Source(*floor).isPlaying());
}

// Waits for the mixer thread to write at least `frames` frames and returns the loudest sample.
float Listen(uint64_t frames) {
  // Clearing the meter first keeps peaks from earlier sounds out of the result.
  AudioDevice::ResetMeter();
  // The wait is in real time because the mixer has its own thread; the world is not stepped
  // meanwhile. The deadline turns a mixer that never runs into a failed check instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (AudioDevice::meter().frames < frames && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(AudioDevice::meter().frames, frames) << "the mixer never ran";
  return AudioDevice::meter().peak;
}

TEST(SoundManager, TheStoredMuteSilencesEveryCueButPlayersStillComeAndGo) {
  struct Case {
    const char* stored;
    bool audible;
  } cases[] = {{"1", true}, {"0", false}};
  for (const Case& c : cases) {
    test::TempPrefs prefs;
    // Order matters: the value is stored before the save singleton is rebuilt and initialised, and
    // the scene comes last, so this case does not start from the previous one's setting.
    PlayerPrefs::SetString(SaveConfig::SOUND_KEY, c.stored);
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    Fixture f;
    Ref<GameObject> floor = f.sounds->MoveFloor();
    f.sounds->Win();
    EXPECT_EQ(f.Taken().size(), 2u) << c.stored;
    // A tenth of a second of output is enough to judge; at 48000 Hz that would be 4800 frames.
    const float peak = Listen(AudioDevice::frequency() / 10);
    if (c.audible)
      EXPECT_GT(peak, 0.01f) << "sound on is heard";
    else
      EXPECT_EQ(peak, 0.f) << "sound off is silent";
    EXPECT_TRUE(Fixture::Source(*floor).isPlaying()) << c.stored;
    test::RunFor(f.world, f.sounds->winSound->length() + 0.05);
    // The one player left is the looping floor, which never ends by itself, muted or not.
    EXPECT_EQ(f.Taken().size(), 1u) << c.stored << ": the one-shot went back";
    f.sounds->StopSound(floor);
    EXPECT_TRUE(f.Taken().empty()) << c.stored;
  }
  // Drops the instance that was initialised from the muted preference, so later tests do not
  // inherit it.
  SaveManager::ResetInstance();
}

TEST(SoundManager, HeroClipsAreShortAndDistinct) {
  World world({RW_DATA_DIR});
  // Clips are told apart by sample count, so two different recordings of equal length would fail
  // this test too.
  std::set<int> sampleCounts;
  for (const char* name : {"hero_footstep", "hero_death", "hero_land", "hero_attack"}) {
    auto clip = Assets::Of(world).Load<AudioClip>(std::string("audio/") + name);
    EXPECT_GT(clip->length(), 0.05f) << name;
    EXPECT_LT(clip->length(), 1.5f) << name;
    sampleCounts.insert(clip->samples());
  }
  EXPECT_EQ(sampleCounts.size(), 4u);
}

}  // namespace
}  // namespace rw
