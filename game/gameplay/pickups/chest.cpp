/*
 * Runs the reward at the end of a level as a chain of timed tween sequences. The player's touch
 * opens the chest once, the treasure flies out and a panel shows the piece. Closing the panel
 * leads to OnRewardClosed, which sends the treasure to the player and then either wins the level
 * or goes on to the map and the area transition. Callbacks that use the chest hold a Ref and check
 * it first, since the chest may be gone by then. SkipAddTreasure stands apart and records the
 * piece in the save.
 */
#include "game/gameplay/pickups/chest.h"

#include <algorithm>

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/show.h"
#include "game/gameplay/hero/target_controller.h"
#include "game/meta/collection_manager.h"
#include "game/save/save_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(Chest);

namespace {
constexpr Color kMapRays{1, 0.92f, 0.016f, 1};  // yellow
GameManager* Game() { return GameManager::Instance.Get(); }
}  // namespace

void Chest::Fields(FieldVisitor& v) {
  v("chest_Open", chest_Open);
  v("chest_Close", chest_Close);
  v("treasure", treasure);
  v("treasureLight", treasureLight);
  v("lightColor", lightColor);
  v("map", map);
  v("mapLight", mapLight);
  v("rotateLight", rotateLight);
  v("rotateLight1", rotateLight1);
  v("flyStartPoint", flyStartPoint);
  v("playerPoint", playerPoint);
  v("hasMap", hasMap);
}

// The authored scales are remembered before the objects are shrunk to nothing, because the opening
// tweens grow them back to these values.
void Chest::Awake() {
  if (treasure) {
    treasureScale_ = treasure->localScale();
    treasure->SetLocalScale(glm::vec3(0));
  }
  if (map) {
    mapScale_ = map->localScale();
    map->SetLocalScale(glm::vec3(0));
  }
  HideRays();
}

void Chest::Start() { thisRigiidbody = GetComponent<Rigidbody2D>(); }

void Chest::Update() {
  const float step = kRayTurnSpeed * time().deltaTime;
  if (rotateLight && rotateLight->activeSelf()) rotateLight->transform().Rotate({0, 0, step});
  if (rotateLight1 && rotateLight1->activeSelf()) rotateLight1->transform().Rotate({0, 0, -step});
}

void Chest::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Floor")) {
    // Touching the floor pins the chest in place, whether or not it has been opened.
    if (thisRigiidbody) thisRigiidbody->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    return;
  }
  if (!other.CompareTag("Player") || opened_) return;
  // Set before anything else starts, so that further contacts by the player cannot run the
  // sequence twice.
  opened_ = true;
  // This flag makes the hero's walking routine hold it still while the chest opens.
  if (auto* hero = other.GetComponentInParent<TargetController>()) hero->onElevate = true;
  OpenSequence();
}

void Chest::OpenSequence() {
  if (auto* gm = Game()) gm->CloseMainPanel();
  Show(chest_Close, false);
  Show(chest_Open, true);
  Ref<Chest> self(this);
  Sequence seq = world().system<TweenManager>().CreateSequence();
  seq.AppendInterval(1);
  if (treasure && flyStartPoint) {
    seq.Append(DOMove(*treasure, flyStartPoint->position(), 1)).Join(DOScale(*treasure, treasureScale_, 1));
  } else {
    // The pause stands in for the flight, so the callback comes at 2 seconds in both cases.
    seq.AppendInterval(1);
  }
  seq.AppendCallback([self] {
    if (!self) return;
    self->ShowRays(self->lightColor);
    if (self->treasureLight) self->pulse_ = self->Pulse(*self->treasureLight);
    TreasureData* piece = LevelTreasure();
    GameManager* gm = Game();
    // With no piece or no manager there is no panel to close, so the chain goes on directly and
    // the level can still end.
    if (!piece || !gm) return self->OnRewardClosed();
    gm->OpenTreasurePanel(*piece, [self] {
      if (self) self->OnRewardClosed();
    });
  });
  seq.SetTarget(*this);
}

void Chest::OnRewardClosed() {
  HideRays();
  pulse_.Complete();
  // The pulse loops without end, so it has to be stopped explicitly.
  pulse_.Kill();
  if (treasure && playerPoint) {
    DOMove(*treasure, playerPoint->position(), 0.5f);
    DOScale(*treasure, 0.f, 0.5f);
  }
  Ref<Chest> self(this);
  Sequence seq = world().system<TweenManager>().CreateSequence();
  // The wait equals the length of the two tweens above, so the main panel returns once the
  // treasure has reached the player.
  seq.AppendInterval(0.5f).AppendCallback([self] {
    if (!self) return;
    GameManager* gm = Game();
    if (gm) gm->OpenMainPanel();
    if (self->hasMap)
      self->MapSequence();
    else if (gm)
      gm->Win(true);
  });
  seq.SetTarget(*this);
}

// The times count from the start of the sequence: the map flies out from 0 to 1, the rays shine
// from 1 to 4, the map shrinks into the player until 4.5, the screen fades out at 5.5 and the area
// transition loads at 6.5. The last two steps use only the game manager and so need no check of
// the chest.
void Chest::MapSequence() {
  Ref<Chest> self(this);
  Sequence seq = world().system<TweenManager>().CreateSequence();
  if (map && flyStartPoint) seq.Insert(0, DOMove(*map, flyStartPoint->position(), 1)).Insert(0, DOScale(*map, mapScale_, 1));
  seq.InsertCallback(1, [self] {
    if (!self) return;
    self->ShowRays(kMapRays);
    if (self->mapLight) self->pulse_ = self->Pulse(*self->mapLight);
  });
  seq.InsertCallback(4, [self] {
    if (!self) return;
    self->HideRays();
    self->pulse_.Complete();
    self->pulse_.Kill();
    if (self->map && self->playerPoint) {
      DOMove(*self->map, self->playerPoint->position(), 0.5f);
      DOScale(*self->map, 0.f, 0.5f);
    }
  });
  seq.InsertCallback(5.5f, [] {
    if (auto* gm = Game()) gm->FadeOut();
  });
  seq.InsertCallback(6.5f, [] {
    GameManager* gm = Game();
    if (!gm) return;
    gm->LoadAreaTransition();
    gm->FadeIn();
    gm->HideMainPanel();
    gm->HideGamePanel();
  });
  seq.SetTarget(*this);
}

void Chest::ShowRays(Color tint) {
  for (const Ref<GameObject>& ray : {rotateLight, rotateLight1}) {
    if (!ray) continue;
    ray->SetActive(true);
    if (flyStartPoint) ray->transform().SetPosition(flyStartPoint->position());
    if (auto* sprite = ray->GetComponent<SpriteRenderer>()) sprite->color = tint;
  }
}

void Chest::HideRays() {
  Show(rotateLight, false);
  Show(rotateLight1, false);
}

Tween Chest::Pulse(SpriteRenderer& light) {
  // The tween reads and writes through a Ref, so it does not touch a light that has been
  // destroyed.
  Ref<SpriteRenderer> ref(light);
  return world()
      .system<TweenManager>()
      .Fade(light, [ref] { return ref ? ref->color : Color::Clear(); }, [ref](const Color& c) { if (ref) ref->color = c; },
            0.5f, 1)
      .SetLoops(-1, LoopType::Yoyo);
}

// Finds the piece by the current area and the last scene. The stored number is an index into the
// area's list: with three pieces, 0 to 2 are valid, and anything else is logged and gives null, as
// does a missing area, scene or list.
TreasureData* Chest::LevelTreasure() {
  LevelManager& levels = LevelManager::Instance();
  const std::string area = levels.CurrentArea(), scene = levels.LastScene();
  auto it = levels.levelDataDic.find(area);
  const auto* rewards = it == levels.levelDataDic.end() ? nullptr : &it->second->rewardLevelInfoDic;
  auto reward = rewards ? rewards->find(scene) : decltype(rewards->find(scene)){};
  auto* pieces = CollectionManager::Instance().GetTreasureList(area);
  if (!rewards || reward == rewards->end() || !pieces || reward->second < 0 ||
      reward->second >= static_cast<int>(pieces->size())) {
    Log::Error("Chest: scene '{}' of area '{}' has no treasure piece", scene, area);
    return nullptr;
  }
  return (*pieces)[reward->second].get();
}

void Chest::SkipAddTreasure() {
  TreasureData* piece = LevelTreasure();
  if (!piece) return;
  SaveManager& save = SaveManager::Instance();
  // Indexing creates an empty list for a collection not seen before. The search below keeps the
  // same piece from being added twice.
  std::vector<int>& pending = save.newLockCollectionSave[piece->collectionInfo->Id];
  if (std::find(pending.begin(), pending.end(), piece->treasureInfo->id) == pending.end())
    pending.push_back(piece->treasureInfo->id);
  save.SaveLockCollection();
}

}  // namespace rw
