// Which camera the world is drawn from as cameras come, wake, switch off, change tags and go.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace rw {
namespace {

Camera& AddCamera(World& world, const char* name, const char* tag = "Untagged") {
  GameObject& go = world.CreateObject(name);
  go.tag = tag;
  return go.AddComponent<Camera>();
}

TEST(CameraMain, TheTaggedOneElseTheFirstThatCounts) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera& a = AddCamera(world, "A");
  Camera& b = AddCamera(world, "B");
  EXPECT_EQ(Camera::main(world), &a) << "the first of two untagged";
  Camera& c = AddCamera(world, "C", "MainCamera");
  EXPECT_EQ(Camera::main(world), &c);
  c.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), &a) << "a disabled camera is not a candidate";
  a.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(world), &b) << "nor one on an inactive object";
  b.targetView = true;
  EXPECT_EQ(Camera::main(world), nullptr) << "nor one that draws into a widget";
  c.SetEnabled(true);
  world.Destroy(c.gameObject());
  EXPECT_EQ(Camera::main(world), nullptr) << "nor one on its way out";
  world.Frame(1.0 / 60, false);
  a.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(world), &a);
}

// The scene's order decides between equals, not the order in which the cameras woke.
TEST(CameraMain, SceneOrderBeatsWakingOrder) {
  World world;
  Camera& first = AddCamera(world, "First");
  first.gameObject().SetActive(false);
  Camera& second = AddCamera(world, "Second");
  first.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(world), &first);
  first.gameObject().tag = "MainCamera";
  second.gameObject().tag = "MainCamera";
  second.gameObject().SetActive(false);
  second.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(world), &first) << "of two tagged, the first in the scene";
}

}  // namespace
}  // namespace rw
