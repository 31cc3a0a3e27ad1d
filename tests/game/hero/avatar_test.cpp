/*
 * Checks the hero's skin, colour, showcase animation and launch on the template from the game
 * data, and the explosion push on a plain body. The fixture readies the save data, then the skins,
 * then the hero, and runs one frame before a test looks at him. Tests make a change through a
 * manager or component, step frames where it needs time, and read the result from the hero's
 * parts.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/hero/avatar_controller.h"
#include "game/gameplay/hero/body_force_extension.h"
#include "game/gameplay/hero/jump_component.h"
#include "game/gameplay/hero/target_controller.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "support/scene.h"
#include "support/temp_prefs.h"

namespace rw {
namespace {

class AvatarTest : public testing::Test {
 protected:
  AvatarTest() : world({RW_DATA_DIR}) {
    // The managers are singletons that outlive a test, so each is reset before Init to drop what
    // an earlier test selected.
    SaveManager::ResetInstance();
    SaveManager::Instance().Init();
    SkinManager::ResetInstance();
    SkinManager::Instance().Init(Assets::Of(world));
    hero = &Assets::Of(world).Instantiate("templates/hero/hero");
    test::RunFrames(world, 1);
  }
  // The skins were loaded through this world's assets. A destructor's body runs before the members
  // go, so they are released while the world still exists.
  ~AvatarTest() override { SkinManager::ResetInstance(); }
  // Identifies the worn skin by the asset path of the head's sprite; without a head the result is
  // empty and the comparison fails.
  std::string HeadArt() {
    auto* head = hero->transform().Find(std::string(TargetController::kNeckPath) + "/Head");
    return head ? Assets::Of(world).PathOf(head->gameObject().GetComponent<SpriteRenderer>()->sprite.get()) : "";
  }
  // Declared first, so the temporary prefs are in place before the managers start and last until
  // the world is gone.
  test::TempPrefs prefs;
  World world;
  GameObject* hero = nullptr;
};

TEST_F(AvatarTest, SelectDressesTheHeroInTheNewRig) {
  EXPECT_EQ(HeadArt(), "art/hero/skin_1/head.svg");
  SkinManager& skins = SkinManager::Instance();
  skins.Select(*skins.GetSkinDataByID("4"));
  // Gives the swap time to finish, including the removal of the old model.
  test::RunFrames(world, 2);
  EXPECT_EQ(HeadArt(), "art/hero/skin_4/head.svg");
  int models = 0;
  for (Transform* child : hero->transform().children()) models += child->gameObject().name == "Model";
  EXPECT_EQ(models, 1) << "the old model is gone";
  auto* avatar = hero->GetComponent<AvatarController>();
  auto* controller = hero->GetComponent<TargetController>();
  EXPECT_EQ(controller->anim.Get(), avatar->animator.Get()) << "the hero drives the new model";
  // The animator must sit on a direct child of the hero, as the one remaining Model is.
  EXPECT_EQ(controller->anim->gameObject().transform().parent(), &hero->transform());
}

TEST_F(AvatarTest, SilhouetteAndBackRestoresTheLoadedColour) {
  auto* avatar = hero->GetComponent<AvatarController>();
  // Copied before the silhouette, so the return is compared with the loaded colour and not with a
  // value that changed on the way.
  const Color loaded = avatar->materialColor;
  avatar->SetVisible(false);
  EXPECT_EQ(avatar->material->color(), Color::Black());
  Renderer* head = hero->transform().Find(std::string(TargetController::kNeckPath) + "/Head")->gameObject().GetComponent<Renderer>();
  EXPECT_EQ(head->material().color(), Color::Black()) << "decorations go black too";
  avatar->SetVisible(true);
  EXPECT_EQ(avatar->material->color(), loaded);
  EXPECT_EQ(head->material().color(), loaded);
}

TEST_F(AvatarTest, ShowcaseParameters) {
  auto* avatar = hero->GetComponent<AvatarController>();
  avatar->PlayerSpecial(true);
  // Which of the values 1 to 5 comes up isn't fixed, so only the range is checked; 0 means off.
  const int special = avatar->animator->GetInteger("Special");
  EXPECT_GE(special, 1);
  EXPECT_LE(special, 5);
  avatar->PlayerSpecial(false);
  EXPECT_EQ(avatar->animator->GetInteger("Special"), 0);
  avatar->PlayerMove();
  EXPECT_TRUE(avatar->animator->GetBool("Move"));
}

TEST_F(AvatarTest, LaunchTowardALevelTargetEndsAtTheNextStep) {
  GameObject& target = world.CreateObject("Target");
  target.transform().SetPosition({5, hero->transform().position().y + 0.1f, 0});
  auto* jump = hero->GetComponent<JumpComponent>();
  jump->Jump(true, &target, 8);
  EXPECT_TRUE(jump->jumpToTarget);
  EXPECT_TRUE(hero->GetComponent<Rigidbody2D>()->isKinematic());
  // The target is 5 units away, so the launch ends here by a step having run, not by arrival. The
  // body must become dynamic again with it.
  test::RunFrames(world, 2);
  EXPECT_FALSE(jump->jumpToTarget);
  EXPECT_FALSE(hero->GetComponent<Rigidbody2D>()->isKinematic());
}

TEST(BodyForceExtension, PushScalesWithDistanceAndSkipsTheCentre) {
  World world;
  auto& body = world.CreateObject("Box").AddComponent<Rigidbody2D>();
  // Without gravity the push is the only thing that can move the box, so y has to stay at 0.
  body.SetGravityScale(0);
  world.Frame(1.0 / 60);
  // Radius 4 and distance 1 give 100 * (1 - 1/4) = 75.
  BodyForceExtension::AddExplosionForce(body, 100, {-1, 0}, 4);  // 1 away: 75 along +x
  BodyForceExtension::AddExplosionForce(body, 100, {0, 0}, 4);   // at the centre: no direction
  world.Frame(1.0 / 60);
  EXPECT_GT(body.velocity().x, 0.5f);
  EXPECT_NEAR(body.velocity().y, 0, 1e-5);
  // Normalising a zero offset yields NaN, and a single such push would spoil the velocity for
  // good.
  EXPECT_FALSE(std::isnan(body.velocity().x));
}

}  // namespace
}  // namespace rw
