/*
 * Hangs a chain of hinged boxes from a static body, swings it for ten seconds, then destroys a
 * middle link and checks that only the part below falls. MakeChain joins each link to the one
 * before it, so hinges[i] ties links[i] to links[i - 1], or to the anchor for i = 0, and the
 * indices in the test follow from that.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <gtest/gtest.h>

#include "support/scene.h"

namespace rw::test {
namespace {

constexpr float kLink = 0.4f;

struct Chain {
  std::vector<Rigidbody2D*> links;
  std::vector<HingeJoint2D*> hinges;
  // Worst distance between the two ends of the hinges in [first, last).
  float WorstGap(size_t first, size_t last) const {
    float worst = 0;
    for (size_t i = first; i < last; ++i) {
      const HingeJoint2D& h = *hinges[i];
      const glm::vec2 own(h.transform().TransformPoint({h.anchor(), 0}));
      // Dereferences the connected body, so the range must leave out hinges that have lost theirs.
      const glm::vec2 other(h.connectedBody()->transform().TransformPoint({h.connectedAnchor(), 0}));
      worst = std::max(worst, glm::distance(own, other));
    }
    return worst;
  }
};

Chain MakeChain(World& world, int count) {
  GameObject& anchor = Place(world, "Anchor", {0, 0});
  anchor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  Chain chain;
  Rigidbody2D* previous = anchor.GetComponent<Rigidbody2D>();
  for (int i = 0; i < count; ++i) {
    // Link 0 is centred at -0.2 and spans 0 to -0.4, link 1 spans -0.4 to -0.8, so neighbours meet
    // end to end.
    Rigidbody2D& link = DynamicBox(world, "Link" + std::to_string(i), {0, -kLink * (i + 0.5f)}, {0.1f, kLink}, "Rope");
    link.SetMass(0.2f);
    auto& hinge = link.gameObject().AddComponent<HingeJoint2D>();
    hinge.SetAnchor({0, kLink / 2});
    hinge.SetConnectedBody(previous);
    chain.links.push_back(&link);
    chain.hinges.push_back(&hinge);
    previous = &link;
  }
  return chain;
}

TEST(PhysicsHingeJoint2D, ChainHangsTogetherAndLetsGoWhenAMiddleLinkIsDestroyed) {
  World world({RW_DATA_DIR});
  Chain chain = MakeChain(world, 20);
  chain.links[19]->SetVelocity({6, 0});  // set it swinging
  float worst = 0;
  for (int i = 0; i < 500; ++i) {  // 10 s
    world.Frame(0.02);
    worst = std::max(worst, chain.WorstGap(0, 20));
  }
  EXPECT_LT(worst, 0.02f);
  // 20 links of 0.4 reach 8; a last link further out has come loose.
  EXPECT_LT(glm::length(chain.links[19]->position()), kLink * 20);

  const float lowerBefore = chain.links[19]->position().y;
  // Link 10 takes its own hinge with it and leaves hinge 11 without a partner, while hinge 9 still
  // ties link 9 to link 8.
  world.Destroy(chain.links[10]->gameObject());
  world.Frame(0.02);
  EXPECT_EQ(chain.hinges[11]->connectedBody(), nullptr);
  EXPECT_FALSE(chain.hinges[11]->isHolding());
  EXPECT_TRUE(chain.hinges[9]->isHolding());
  RunFor(world, 1);
  EXPECT_LT(chain.links[19]->position().y, lowerBefore - 3);  // the lower half falls
  EXPECT_LT(chain.WorstGap(0, 10), 0.02f);                    // the upper half still hangs
  EXPECT_LT(glm::length(chain.links[9]->position()), kLink * 10);
  EXPECT_FALSE(chain.hinges[11]->isHolding());                // and never takes hold again
}

}  // namespace
}  // namespace rw::test
