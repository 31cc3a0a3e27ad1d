/*
 * Drops and pushes boxes into a trigger volume and onto solid ground, then checks what the sound
 * manager's pool is playing and which impacts PlayOnHit counts. Every case builds its own Scene,
 * so no sounding player carries over. Components are set up first, RunFor then steps the world,
 * and the checks read what is left.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision_2d.h"
#include "game/audio/play_on_hit.h"
#include "game/audio/sound_manager.h"
#include "game/audio/sound_trigger.h"
#include "support/scene.h"

namespace rw {
namespace {

using test::DynamicBox;
using test::RunFor;
using test::StaticBox;

struct Scene {
  World world{{RW_DATA_DIR}};
  SoundManager& sounds = *Assets::Of(world).Instantiate("audio/SoundManager").GetComponent<SoundManager>();

  // The clips of the players now sounding.
  std::vector<std::string> Playing() {
    std::vector<std::string> out;
    // Pooled players live under the pool's home object, and idle ones are skipped, so an empty
    // list means no player is out.
    for (Transform* child : sounds.soundPool.home()->transform().children())
      if (sounds.soundPool.IsTaken(child->gameObject()))
        out.push_back(child->gameObject().GetComponent<AudioSource>()->clip->name());
    return out;
  }
};

TEST(SoundTrigger, SoundsWhenAFloorPieceEntersItsVolume) {
  struct Case {
    const char* tag;
    bool withClip;
    std::vector<std::string> playing;
  } cases[] = {
      {"Floor", true, {"knife_drop"}},
      {"Untagged", true, {}},
      {"Floor", false, {}},
  };
  for (const Case& c : cases) {
    Scene s;
    BoxCollider2D& volume = StaticBox(s.world, "Volume", {0, 0}, {2, 1});
    volume.SetIsTrigger(true);
    auto& trigger = volume.gameObject().AddComponent<SoundTrigger>();
    if (c.withClip) trigger.triggerSound = s.sounds.knifeDropSound;
    // The piece starts with its lower edge at 1.0, above the volume's top at 0.5, so it has to
    // enter by falling.
    Rigidbody2D& piece = DynamicBox(s.world, "Piece", {0, 1.2f}, {0.4f, 0.4f});
    piece.gameObject().tag = c.tag;
    RunFor(s.world, 0.4f);
    ASSERT_LT(piece.position().y, 0.5f) << "the piece fell into the volume";
    EXPECT_EQ(s.Playing(), c.playing) << c.tag << (c.withClip ? " with a clip" : " without a clip");
  }
}

// Keeps the contact that PlayOnHit is told about.
class LastContact : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override {
    last = c;
    ++count;
  }
  Collision2D last;
  int count = 0;
};

TEST(PlayOnHit, OnlyAnImpactFasterThanTheThresholdCountsAndNoneIsHeard) {
  struct Case {
    float speed, trashhold;
    // The threshold is compared with the squared speed, and strictly: 6 gives 36 > 30, 5 gives 25,
    // which does not beat 25, and 5.1 gives 26.01, which does.
    bool hit;
  } cases[] = {{5, 30, false}, {6, 30, true}, {5, 25, false}, {5.1f, 25, true}, {0.5f, 0, true}};
  for (const Case& c : cases) {
    Scene s;
    StaticBox(s.world, "Ground", {0, 0}, {10, 1});
    Rigidbody2D& ball = DynamicBox(s.world, "Ball", {0, 0.75f}, {0.4f, 0.4f});
    // Without gravity the ball lands at exactly the speed set here, which the relative velocity
    // check relies on.
    ball.SetGravityScale(0);
    ball.SetVelocity({0, -c.speed});
    auto& onHit = ball.gameObject().AddComponent<PlayOnHit>();
    onHit.trashhold = c.trashhold;
    auto& contact = ball.gameObject().AddComponent<LastContact>();
    RunFor(s.world, 0.2f);
    ASSERT_EQ(contact.count, 1) << c.speed;
    EXPECT_NEAR(glm::length(contact.last.relativeVelocity), c.speed, 1e-3f);
    EXPECT_EQ(onHit.IsHit(contact.last), c.hit) << "speed " << c.speed << " against " << c.trashhold;
    EXPECT_TRUE(s.Playing().empty()) << "a hit plays nothing";
  }
}

}  // namespace
}  // namespace rw
