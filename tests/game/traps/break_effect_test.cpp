/*
 * Kills a set of spikes built from its template and follows the debris through its life. One frame
 * after the kill the spikes must be gone and the debris present with particles alive in both
 * systems. After 100 more frames, about 1.7 seconds, the debris must have removed itself.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/traps/breakable_spikes.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

// Broken spikes leave shards and a puff where they stood, and the debris goes once it has played.
TEST(BreakEffect, BrokenSpikesLeaveDebrisThatClearsAway) {
  test::TempPrefs prefs;
  World world({RW_DATA_DIR});
  GameObject& spikes = Assets::Of(world).Instantiate("templates/traps/BreakableSpikes");
  spikes.transform().SetPosition({1, -2, 0});
  world.Frame(1.0 / 60);
  spikes.GetComponent<BreakableSpikes>()->Kill();
  world.Frame(1.0 / 60);
  EXPECT_FALSE(world.Find("BreakableSpikes"));
  GameObject* debris = world.Find("BreakDebris");
  ASSERT_NE(debris, nullptr);
  // The spikes stood at y -2, so the debris is expected 0.3 above their origin.
  EXPECT_EQ(glm::vec2(debris->transform().position()), glm::vec2(1, -1.7f)) << "in the middle of the picture";
  auto systems = debris->GetComponentsInChildren<ParticleSystem>();
  ASSERT_EQ(systems.size(), 2u);
  for (auto* ps : systems) EXPECT_GT(ps->particleCount(), 0);
  for (int i = 0; i < 100; ++i) world.Frame(1.0 / 60);
  EXPECT_FALSE(world.Find("BreakDebris"));
}

}  // namespace
}  // namespace rw
