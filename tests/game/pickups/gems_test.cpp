/*
 * Drops gems into sockets and checks what follows: the capture itself, a started elevator, a lit
 * indicator, a moved target and the door's events. Most scenes put a gem one unit above a trigger
 * box and let gravity bring the two together, so results are read after RunFor. Gems hold the
 * references to what they drive; the socket knows just the kind it accepts. The last test leaves
 * gems out and checks which effect a door shows.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/event_config.h"
#include "game/core/event_manager.h"
#include "game/core/level_manager.h"
#include "game/gameplay/pickups/amethyst.h"
#include "game/gameplay/pickups/door_effect.h"
#include "game/gameplay/pickups/emerald.h"
#include "game/gameplay/pickups/sapphire.h"
#include "game/gameplay/pickups/topaz.h"
#include "game/gameplay/traps/elevator.h"
#include "game/gameplay/traps/trigger_trap.h"
#include "support/scene.h"
#include "support/temp_prefs.h"

namespace rw::test {
namespace {

// Builds a falling gem of type G. The collider, body and renderer go on before the gem component,
// because a placed gem switches off the first two and moves the third to another sorting layer.
// The gem is active at once, so fields that must be set before activation need a scene built by
// hand.
template <class G>
G& DropGem(World& world, const char* name, glm::vec2 at) {
  GameObject& go = Place(world, name, at);
  go.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  Body(go);
  go.AddComponent<SpriteRenderer>();
  return go.AddComponent<G>();
}

// Returns the component on the child "Trigger", not on the root. A captured gem becomes a child of
// that trigger object.
TriggerTrap& Socket(World& world, GemType kind, glm::vec2 at) {
  GameObject& root = Place(world, "Socket", at);
  GameObject& trigger = world.CreateObject("Trigger", &root.transform());
  Box(trigger, {1, 1}, true);
  auto& socket = trigger.AddComponent<TriggerTrap>();
  socket.gemType = kind;
  return socket;
}

TEST(GemSocketTest, IgnoresTheWrongKindAndASecondGem) {
  World world({RW_DATA_DIR});
  TriggerTrap& socket = Socket(world, GemType::Emerald, {0, 0});
  Sapphire& blue = DropGem<Sapphire>(world, "Blue", {0, 1});
  // In one second of free fall the gem drops nearly five units, well past the box, which spans y
  // -0.5 to 0.5.
  RunFor(world, 1);
  EXPECT_FALSE(socket.isTrigger);
  EXPECT_TRUE(blue.GetComponent<Rigidbody2D>()->simulated());
  EXPECT_LT(blue.transform().position().y, -0.5f);  // fell through

  Emerald& green = DropGem<Emerald>(world, "Green", {0, 1});
  // The spare starts one unit higher, so the socket is already filled when it arrives.
  Emerald& spare = DropGem<Emerald>(world, "Spare", {0, 2});
  RunFor(world, 1);
  EXPECT_TRUE(socket.isTrigger);
  // Capture stops the physics and the collider, so the gem stays centred on the socket and the
  // spare can fall past it.
  EXPECT_FALSE(green.GetComponent<Rigidbody2D>()->simulated());
  EXPECT_FALSE(green.GetComponent<CircleCollider2D>()->enabled());
  EXPECT_EQ(green.transform().parent(), &socket.transform());
  EXPECT_EQ(glm::vec2(green.transform().position()), glm::vec2(0, 0));
  EXPECT_EQ(green.gemSprite->sortingLayerName, "BackGround");
  EXPECT_TRUE(spare.GetComponent<Rigidbody2D>()->simulated());
  EXPECT_EQ(spare.transform().parent(), nullptr);
}

TEST(GemSocketTest, AnEmeraldStartsTheElevatorItDrives) {
  World world({RW_DATA_DIR});
  GameObject& start = Place(world, "Start", {5, 0});
  GameObject& end = Place(world, "End", {5, 3});
  GameObject& cabin = Place(world, "Cabin", {5, 0});
  // The cabin stays inactive until both points and the body are assigned, so the elevator does not
  // start up with empty references.
  cabin.SetActive(false);
  Box(cabin, {2, 0.3f});
  auto& body = Body(cabin);
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& elevator = cabin.AddComponent<Elevator>();
  elevator.startPoint = start.transform();
  elevator.endPoint = end.transform();
  elevator.rb2D = body;
  cabin.SetActive(true);
  Socket(world, GemType::Emerald, {0, 0});
  DropGem<Emerald>(world, "Green", {0, 1}).targetObj = cabin.transform();
  // Two seconds cover the gem's short fall and the ride from y 0 to within 0.1 of the end at y 3.
  RunFor(world, 2);
  EXPECT_TRUE(elevator.isStarted);
  EXPECT_GT(body.position().y, 2.9f);
}

TEST(GemTest, IndicatorIsGreyUntilItsGemIsPlacedThenGlows) {
  World world({RW_DATA_DIR});
  GameObject& indicator = Place(world, "Indicator", {3, 3});
  auto& picture = indicator.AddComponent<SpriteRenderer>();
  GameObject& gemGo = Place(world, "Gem", {0, 1});
  // Built by hand instead of with DropGem, since targetGem has to be set before the gem becomes
  // active. No frame runs before the grey is checked, so activation alone must do the greying.
  gemGo.SetActive(false);
  gemGo.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  Body(gemGo);
  gemGo.AddComponent<SpriteRenderer>();
  gemGo.AddComponent<Amethyst>().targetGem = picture;
  gemGo.SetActive(true);
  EXPECT_EQ(picture.color, (Color{0.5f, 0.5f, 0.5f, 1}));
  Socket(world, GemType::Amethyst, {0, 0});
  // Long enough for the gem to fall in and the glow to begin, short enough that the glow is still
  // more than half opaque.
  RunFor(world, 0.6f);
  EXPECT_EQ(picture.color, Color::White());
  ASSERT_EQ(indicator.transform().childCount(), 1);
  auto* glow = indicator.transform().GetChild(0)->GetComponent<SpriteRenderer>();
  EXPECT_EQ(glow->sortingLayerName, "Floor");
  EXPECT_EQ(glow->sortingOrder, 1);
  EXPECT_GT(glow->color.a, 0.5f);
  RunFor(world, 2);
  EXPECT_NEAR(glow->color.a, 0, 1e-4f);  // stays, transparent
  EXPECT_NEAR(glow->transform().localScale().x, 3, 1e-4f);
}

TEST(SapphireTest, ATargetPointWinsOverDistance) {
  struct Case {
    Sapphire::MoveType type;
    bool withPoint;
    glm::vec2 end;
  };
  // The target starts at (0, 1) and the point lies at (5, 3). A horizontal move takes just the
  // point's x and ends at (5, 1); a vertical one takes just its y and ends at (0, 3). Without a
  // point the distance is added on the same axis: 0 + 100 or 1 + 100.
  const Case cases[] = {{Sapphire::MoveType::Horizontal, true, {5, 1}},
                        {Sapphire::MoveType::Vertical, true, {0, 3}},
                        {Sapphire::MoveType::Horizontal, false, {100, 1}},
                        {Sapphire::MoveType::Vertical, false, {0, 101}}};
  for (const Case& c : cases) {
    World world({RW_DATA_DIR});
    GameObject& target = Place(world, "Wall", {0, 1});
    GameObject& point = Place(world, "Point", {5, 3});
    Socket(world, GemType::Sapphire, {-3, 0});
    Sapphire& gem = DropGem<Sapphire>(world, "Blue", {-3, 1});
    gem.targetObj = target.transform();
    if (c.withPoint) gem.targetPoint = point.transform();
    // Set in all four cases, so the first two fail if the distance is used although a point
    // exists.
    gem.distance = 100;
    gem.loopType = c.type;
    // The 100 units must be covered within the 1.5 s run, so this value cannot be units per
    // second.
    gem.speed = 0.5f;
    RunFor(world, 1.5f);
    EXPECT_NEAR(target.transform().position().x, c.end.x, 1e-3f);
    EXPECT_NEAR(target.transform().position().y, c.end.y, 1e-3f);
  }
}

// Stands in for the hero before the closed door: the same two registrations.
struct WaitingHero {
  bool isDoorOpen = false;
  // Copies the door flag at the moment the finish event arrives. It is true only if the open event
  // was delivered first, which makes the order of the two testable.
  bool finishedWithDoorOpen = false;
  int finishes = 0;
  void Register() {
    EventManager& bus = EventManager::Instance();
    bus.Register(EventConfig::TARGET_SETISOPENDOOR,
                 {this, "SetIsOpenDoor", [this](const std::vector<EventValue>& a) { isDoorOpen = std::get<bool>(a.at(0)); }});
    bus.Register(EventConfig::TARGET_FINISH, {this, "Finish", [this](const std::vector<EventValue>&) {
                   ++finishes;
                   finishedWithDoorOpen = isDoorOpen;
                 }});
  }
};

TEST(TopazTest, DoorEventsReachAWaitingHeroInOnePass) {
  for (bool withDoor : {true, false}) {
    // The bus is a singleton shared between tests. It is reset before the hero registers, to drop
    // older listeners, and again at the end, because the callbacks capture a hero that dies with
    // this iteration.
    EventManager::ResetInstance();
    TempPrefs prefs;
    World world({RW_DATA_DIR});
    WaitingHero hero;
    hero.Register();
    // The hero must get the same two events, in the same order, whether or not a door effect
    // exists.
    if (withDoor) {
      GameObject& door = Place(world, "Door", {4, 0});
      door.AddComponent<DoorEffect>();
    }
    Socket(world, GemType::Topaz, {0, 0});
    DropGem<Topaz>(world, "Orange", {0, 1});
    RunFor(world, 0.5f);
    EXPECT_EQ(hero.finishes, 0);  // queued until the bus is pumped
    EventManager::Instance().Pump();
    EXPECT_EQ(hero.finishes, 1) << "door " << withDoor;
    EXPECT_TRUE(hero.finishedWithDoorOpen);
    EventManager::ResetInstance();
  }
}

TEST(DoorEffectTest, ShowsTheEffectOfTheCurrentArea) {
  struct Case {
    const char* area;
    int shown;
  };
  // Areas 1 to 3 show the effect of the same number, at index 0 to 2; area 4 shows the first one
  // again.
  for (const Case& c : {Case{"1", 0}, Case{"2", 1}, Case{"3", 2}, Case{"4", 0}}) {
    TempPrefs prefs;
    World world({RW_DATA_DIR});
    LevelManager::Instance().SetCurrentArea(c.area);
    GameObject& door = Place(world, "Door", {0, 0});
    door.SetActive(false);
    auto& effect = door.AddComponent<DoorEffect>();
    GameObject* effects[3];
    // Points at the three reference fields so the loop can fill them by index. The door is still
    // inactive here and is switched on once all parts are linked.
    Ref<GameObject>* slots[3] = {&effect.effect1, &effect.effect2, &effect.effect3};
    for (int i = 0; i < 3; ++i) {
      effects[i] = &world.CreateObject("Effect" + std::to_string(i + 1), &door.transform());
      effects[i]->SetActive(false);
      *slots[i] = *effects[i];
    }
    GameObject& door3 = world.CreateObject("Door3", &door.transform());
    door3.SetActive(false);
    effect.door3 = door3;
    door.SetActive(true);
    RunFor(world, 1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(effects[i]->activeSelf());  // the pulse runs first
    EXPECT_GT(door3.transform().localScale().x, 1.01f) << "the door's parts pulse";
    // At 3.1 s in total the pulse is over: the part is back at scale 1 and exactly one effect is
    // active.
    RunFor(world, 1.6f);
    EXPECT_NEAR(door3.transform().localScale().x, 1, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(effects[i]->activeSelf(), i == c.shown) << "area " << c.area;
  }
}

}  // namespace
}  // namespace rw::test
