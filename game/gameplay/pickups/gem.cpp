/*
 * Holds what the gem kinds share: Awake finds the gem's picture and dims the indicator,
 * MoveToTrigger attaches the gem to its socket, and FinishTrigger turns the indicator white and
 * starts a glow on each picture. A glow is a separate sprite object driven by one tween sequence.
 */
#include "game/gameplay/pickups/gem.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace rw {

namespace {
constexpr Color kUnlitTint{0.5f, 0.5f, 0.5f, 1};
}

void Gem::Fields(FieldVisitor& v) {
  v("targetObj", targetObj);
  v("targetGem", targetGem);
}

void Gem::Awake() {
  gemSprite = GetComponentInChildren<SpriteRenderer>(true);
  if (targetGem) targetGem->color = kUnlitTint;
}

void Gem::MoveToTrigger(Transform& trigger) {
  transform().SetPosition(trigger.position());
  transform().SetParent(&trigger);
}

void Gem::FinishTrigger() {
  if (targetGem) targetGem->color = Color::White();
  if (gemSprite) Glow(*gemSprite, "BackGround", -1, true);
  if (targetGem) Glow(*targetGem, "Floor", 1, false);
}

// A copy of the picture that pops out large, settles on the picture and fades out again.
void Gem::Glow(SpriteRenderer& source, const std::string& layer, int order, bool keepRotation) {
  World& world = source.world();
  GameObject& glow = world.CreateObject(source.gameObject().name + "Glow", &source.transform());
  glow.layer = source.gameObject().layer;
  Transform& t = glow.transform();
  t.SetPosition(source.transform().position());
  // The glow hangs under the picture it copies, so this scale is relative: 3 is three times the
  // picture's size and 1 matches it.
  t.SetLocalScale(glm::vec3(3));
  if (keepRotation) t.SetRotation(source.transform().rotation());
  auto& renderer = glow.AddComponent<SpriteRenderer>();
  renderer.sprite = source.sprite;
  renderer.sortingLayerName = layer;
  renderer.sortingOrder = order;
  renderer.color = Color::White().WithAlpha(0);

  auto& tweens = world.system<TweenManager>();
  Ref<SpriteRenderer> ref(renderer);
  // Both accessors test the Ref because the renderer may be gone while a fade still runs; reading
  // then gives Clear and writing does nothing.
  auto fade = [&tweens, ref, &renderer](float alpha, float seconds) {
    return tweens.Fade(renderer, [ref] { return ref ? ref->color : Color::Clear(); },
                       [ref](const Color& c) { if (ref) ref->color = c; }, alpha, seconds);
  };
  Sequence seq = tweens.CreateSequence();
  // Shrinks from 3 to 1 while fading in until 0.5 s, holds until 1 s, then grows back to 3 while
  // fading out until 2 s.
  seq.Append(DOScale(t, 1.0f, 0.5f)).Join(fade(1, 0.5f)).AppendInterval(0.5f);
  seq.Append(DOScale(t, 3.0f, 1.0f)).Join(fade(0, 1.0f));
  seq.SetTarget(glow);
}

}  // namespace rw
