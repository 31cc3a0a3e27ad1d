#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/gameplay/pickups/gem_type.h"

namespace rw {

class Sprite;
class SpriteRenderer;

// The look of a socket for one gem kind.
struct AnimationInfo {
  GemType AnimationName = GemType::Amethyst;
  std::shared_ptr<Sprite> gem;
  std::shared_ptr<Sprite> bottom;
  std::shared_ptr<Sprite> mark;
  std::string lightColor = "#FFFFFF";
  void Fields(FieldVisitor& v);
};

// A gem socket: takes the first gem of its kind that enters and sets it off.
class TriggerTrap : public Behaviour {
 public:
  static constexpr float kLightSeconds = 2;

  GemType gemType = GemType::Topaz;
  Ref<SpriteRenderer> bottom;
  Ref<SpriteRenderer> mark;
  Ref<SpriteRenderer> gem_a;
  Ref<SpriteRenderer> gemLight;
  std::vector<AnimationInfo> AnimationInfoArray;
  bool isTrigger = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDestroy() override;
};

}  // namespace rw
