/*
 * Drags a switch knob along a straight track from x 0 to x 4 and checks where it may go and when
 * it opens. Each case builds a new SliderScene and calls the mouse handlers directly, so no camera
 * or input source takes part. A slide back needs frames to run after the drop.
 */
#include <gtest/gtest.h>

#include "game/gameplay/pickups/gem_switch.h"
#include "support/scene.h"

namespace rw::test {
namespace {

struct SliderScene {
  World world{{RW_DATA_DIR}};
  GameObject* knob = nullptr;
  GemSwitch* slider = nullptr;

  explicit SliderScene(GemSwitch::GemSwitchType type) {
    GameObject& start = Place(world, "Start", {0, 0});
    GameObject& end = Place(world, "End", {4, 0});
    knob = &Place(world, "Knob", {0, 0});
    // The knob is inactive while its ends and type are filled in, so activation finds them set.
    knob->SetActive(false);
    slider = &knob->AddComponent<GemSwitch>();
    slider->start = start.transform();
    slider->end = end.transform();
    slider->switchType = type;
    knob->SetActive(true);
  }
  float x() const { return knob->transform().position().x; }
  void DragAndDrop(glm::vec3 to) {
    slider->OnMouseDown();
    slider->DragTo(to);
    slider->OnMouseUp();
  }
};

TEST(GemSwitchTest, OneWayOpensWithinATenthOfItsEndElseSlidesBack) {
  struct Case {
    float dropX;
    bool opens;
  };
  // The end is at 4: a drop at 3.91 is 0.09 short and opens, one at 3.89 is 0.11 short and returns
  // to 0. The pointer's height of 0.5 does not count, and an opened knob is not snapped to 4.
  for (const Case& c : {Case{3.91f, true}, Case{3.89f, false}}) {
    SliderScene s(GemSwitch::GemSwitchType::OneWay);
    s.DragAndDrop({c.dropX, 0.5f, 0});
    EXPECT_EQ(s.slider->isOpen, c.opens) << c.dropX;
    RunFor(s.world, 0.4f);
    EXPECT_NEAR(s.x(), c.opens ? c.dropX : 0, 1e-4f) << c.dropX;
  }
}

TEST(GemSwitchTest, DragIsPinnedToTheTrack) {
  struct Case {
    glm::vec3 pointer;
    float x;
  };
  for (const Case& c : {Case{{9, 3, 0}, 4}, Case{{-5, -1, 0}, 0}, Case{{2.5f, 7, 0}, 2.5f}}) {
    SliderScene s(GemSwitch::GemSwitchType::TwoWay);
    s.slider->OnMouseDown();
    s.slider->DragTo(c.pointer);
    EXPECT_EQ(s.knob->transform().position(), glm::vec3(c.x, 0, 0));
  }
}

TEST(GemSwitchTest, AnOpenOneWayIgnoresPressesATwoWayStaysWhereDropped) {
  SliderScene oneWay(GemSwitch::GemSwitchType::OneWay);
  oneWay.DragAndDrop({4, 0, 0});
  ASSERT_TRUE(oneWay.slider->isOpen);
  oneWay.slider->OnMouseDown();
  EXPECT_FALSE(oneWay.slider->isDrag);

  SliderScene twoWay(GemSwitch::GemSwitchType::TwoWay);
  twoWay.DragAndDrop({1.5f, 0, 0});
  RunFor(twoWay.world, 0.5f);
  EXPECT_EQ(twoWay.x(), 1.5f);
  twoWay.slider->OnMouseDown();
  EXPECT_TRUE(twoWay.slider->isDrag);
}

}  // namespace
}  // namespace rw::test
