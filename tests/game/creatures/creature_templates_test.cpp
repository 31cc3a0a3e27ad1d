/*
 * Spawns the shipped creature templates and lets their own clips, colliders and sounds drive the
 * behaviour, with no strike fired by hand. The world is stepped frame by frame, because a kill, a
 * turning point or a short sound has to be caught when it happens. Results are gathered over the
 * whole run and compared afterwards with the scene's geometry or the creature's own clips.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/audio/sound_manager.h"
#include "game/gameplay/hero/player_sound_controller.h"
#include "game/gameplay/creatures/bear.h"
#include "support/creature_scene.h"

namespace rw::test {
namespace {

GameObject& Spawn(World& world, const char* templatePath, glm::vec2 at) {
  world.BeginLoad();
  GameObject& go = Assets::Of(world).Instantiate(templatePath);
  // Placed before the load ends, so the creature does not finish loading at the template's own
  // position.
  go.transform().SetPosition(glm::vec3(at, 0));
  world.EndLoad();
  return go;
}

TEST(CreatureTemplates, TheBearKillsAtTheStrikeOfItsAttackClip) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  Victim& prey = Prey(world, {1.5f, 0});
  Bear& bear = *Spawn(world, "templates/creatures/Bear", {-2, 0}).GetComponent<Bear>();
  double struck = -1;
  bool attacking = false;
  // Stops at the first kill or after 240 frames, which is 4 s. A struck time still at -1 means the
  // bear never killed.
  for (int frame = 0; frame < 240 && struck < 0; ++frame) {
    world.Frame(1.0 / 60);
    attacking = attacking || bear.animator()->GetCurrentAnimatorStateInfo().IsName("Attack");
    if (prey.kills > 0) struck = world.time().time;
  }
  ASSERT_GT(struck, 0);
  EXPECT_TRUE(attacking);  // the kill came from the clip's event, not from the touch
  EXPECT_FALSE(bear.seeTarget);
  EXPECT_NEAR(bear.transform().position().x, 0.5f, 0.1f);  // stopped a unit short of the prey
}

TEST(CreatureTemplates, AWolfPatrolsAndTurnsAtAWall) {
  World world({RW_DATA_DIR});
  Ground(world, 0, 20);
  GameObject& wall = Place(world, "Wall", {2.5f, 1}, "Ground");
  Box(wall, {0.4f, 2});
  GameObject& left = Place(world, "Left", {-3, 0});
  GameObject& right = Place(world, "Right", {6, 0});
  GameObject& go = Spawn(world, "templates/creatures/Wolf", {0, 0});
  auto& wolf = *go.GetComponent<NPCController>();
  wolf.leftPos = left.transform();
  wolf.rightPos = right.transform();
  float rightmost = 0, leftmost = 0;
  // Eight seconds leave time to reach the wall, turn and walk back to the left mark; the extremes
  // are kept since the end position says little.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    world.Frame(1.0 / 60);
    rightmost = std::max(rightmost, go.transform().position().x);
    leftmost = std::min(leftmost, go.transform().position().x);
  }
  // The wall's near face is at 2.5 - 0.2 = 2.3 and the wolf reaches half a unit ahead, so it turns
  // near 1.8, far short of its right mark at 6.
  EXPECT_NEAR(rightmost, 2.3f - 0.5f, 0.1f);  // turned on touching the wall
  EXPECT_NEAR(leftmost, -3, 0.1f);            // and at its left mark
  EXPECT_EQ(wolf.CurrentStateType(), FSM::StateType::NPC_STATE_PATROL);
}

TEST(CreatureTemplates, StepsStrikesAndDeathsSoundThroughTheSoundManager) {
  World world({RW_DATA_DIR});
  // The sound manager has to exist before the wolf takes its first step, as the wolf's sounds play
  // through it.
  Assets::Of(world).Instantiate("audio/SoundManager");
  Ground(world, 0, 20);
  GameObject& left = Place(world, "Left", {-3, 0});
  GameObject& right = Place(world, "Right", {3, 0});
  GameObject& go = Spawn(world, "templates/creatures/Wolf", {0, 0});
  auto& wolf = *go.GetComponent<NPCController>();
  wolf.leftPos = left.transform();
  wolf.rightPos = right.transform();
  // The expected clips come from the wolf's own controller and are compared by address, so the
  // test does not depend on clip names.
  const auto& voice = *go.GetComponentInChildren<PlayerSoundController>();
  std::set<const AudioClip*> heard;
  // Looks at the sources after every frame and keeps what it finds, so a short sound counts even
  // if it has ended before the check.
  auto listen = [&](float seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      world.Frame(1.0 / 60);
      for (AudioSource* source : world.FindObjectsOfType<AudioSource>())
        if (source->isPlaying()) heard.insert(source->clip.get());
    }
  };
  listen(1);
  EXPECT_TRUE(heard.contains(voice.footstep.get()));
  // The patrol may have taken the wolf anywhere between its marks, so the prey is placed relative
  // to where it stands now.
  Victim& prey = Prey(world, {go.transform().position().x + 0.55f, 0});
  listen(0.8f);
  EXPECT_GE(prey.kills, 1);
  EXPECT_TRUE(heard.contains(voice.attack.get()));
  wolf.Kill();
  listen(0.3f);
  EXPECT_TRUE(heard.contains(voice.dead.get()));
}

}  // namespace
}  // namespace rw::test
