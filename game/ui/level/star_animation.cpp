/*
 * Runs a routine that takes stars from a pool, starts fade, scale and turn tweens on each, and has
 * the pool take the star back when its time is up. isPlaying guards both ends, so a second
 * StartPlay or Stop does nothing. The tweens share one tag, by which Stop ends them before the
 * stars are released.
 */
#include "game/ui/level/star_animation.h"

#include "engine/assets/field_codec.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace rw {

RW_REGISTER_COMPONENT(StarAnimation);

namespace {
constexpr const char* kTweenTag = "fadeStar";
}

void StarAnimation::Fields(FieldVisitor& v) {
  v("fadeStar", fadeStar);
  v("starNum", starNum);
  v("starLastTime", starLastTime);
  v("starInterval", starInterval);
  v("loopInterval", loopInterval);
  v("offsetXMin", offsetXMin);
  v("offsetXMax", offsetXMax);
  v("offsetYMin", offsetYMin);
  v("offsetYMax", offsetYMax);
}

void StarAnimation::Methods(MethodTable& m) {
  m("StartPlay", [this] { StartPlay(); });
  m("Stop", [this] { Stop(); });
}

void StarAnimation::Awake() {
  starPool.prefab = fadeStar;
  starPool.preload = starNum;
  // With no template path the pool stays uninitialised, and StartPlay then returns without doing
  // anything.
  if (!fadeStar.empty()) starPool.Init(world(), name(), &transform());
}

void StarAnimation::OnDisable() { Stop(); }

void StarAnimation::StartPlay() {
  if (isPlaying || !starPool.initialized() || !gameObject().activeInHierarchy()) return;
  // Set before the routine starts, as Cycle tests it on entry and would otherwise end at once.
  isPlaying = true;
  routine_ = StartRoutine(Cycle());
}

void StarAnimation::Stop() {
  if (!isPlaying) return;
  isPlaying = false;
  // The tag is shared: every star effect's running animations end with this one.
  world().system<TweenManager>().Kill(TweenId(kTweenTag), true);
  StopRoutine(routine_);
  starPool.ReleaseAll();
}

Routine StarAnimation::Cycle() {
  while (isPlaying) {
    for (int i = 0; i < starNum; ++i) {
      GameObject& star = starPool.Get(&transform());
      star.name = "FadeStar";
      Sparkle(star);
      // Asks for the star back starLastTime from now while the loop goes on. By default a star
      // starts every 0.5 s and lasts 1.4 s, so up to three overlap; after the fifth, 0.5 + 1.5 = 2
      // s pass before the next.
      starPool.Release(star, starLastTime);
      co_await WaitForSeconds(starInterval);
    }
    co_await WaitForSeconds(loopInterval);
  }
}

void StarAnimation::Sparkle(GameObject& star) {
  auto& tweens = world().system<TweenManager>();
  Transform& t = star.transform();
  // A pooled star may still have the scale of its last use, and the scaling below is relative, so
  // it has to begin at zero.
  t.SetLocalScale(glm::vec3(0));
  const float half = starLastTime / 2;
  if (Image* image = star.GetComponent<Image>()) {
    Ref<Image> ref(image);
    image->color.a = 0;
    tweens.Fade(*image, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, 1, half)
        .SetId(kTweenTag)
        .OnComplete([ref, half, &tweens] {
          // The fade-out is started only when the fade-in ends, and the image may be gone by then.
          if (ref)
            tweens.Fade(*ref, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, 0, half)
                .SetId(kTweenTag);
        });
  }
  const float r = Random::Range(0.5f, 1.f);
  DOScale(t, glm::vec3(r, r, r), half).SetRelative().SetId(kTweenTag);
  // The turn lasts the star's whole time, while the growth is over at half.
  DOLocalRotate(t, {0, 0, 270}, starLastTime, RotateMode::FastBeyond360).SetRelative().SetId(kTweenTag);
  t.SetLocalPosition({Random::Range(offsetXMin, offsetXMax), Random::Range(offsetYMin, offsetYMax), 0});
}

}  // namespace rw
