/*
 * Builds the tweens of the opening cartoon and of the Go button's pulse. The small helpers wrap
 * one property in a getter and a setter over a Ref, and BuildCartoon chains them into a single
 * timeline. Call PoseCartoonStart before BuildCartoon, which reads the characters' height while it
 * builds.
 */
#include "game/core/opening_cartoon.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/start_circle.h"

namespace rw {

Tween FadeImage(TweenManager& tweens, Image& image, float alpha, float duration) {
  Ref<Image> ref(image);
  return tweens.Fade(image, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, alpha, duration)
      .SetEase(Ease::Linear);
}

Tween MoveAnchored(TweenManager& tweens, RectTransform& rect, glm::vec2 end, float duration) {
  Ref<RectTransform> ref(rect);
  return tweens.To<glm::vec2>(rect, [ref] { return ref->anchoredPosition(); },
                              [ref](const glm::vec2& p) { ref->SetAnchoredPosition(p); }, end, duration);
}

Tween SizeTo(TweenManager& tweens, RectTransform& rect, glm::vec2 end, float duration) {
  Ref<RectTransform> ref(rect);
  return tweens.To<glm::vec2>(rect, [ref] { return ref->sizeDelta(); }, [ref](const glm::vec2& p) { ref->SetSizeDelta(p); },
                              end, duration);
}

Sequence BuildGoPulse(TweenManager& tweens, Transform* button, const Object& owner) {
  Sequence pulse = tweens.CreateSequence();
  if (button)
    for (float scale : {1.1f, 0.9f, 1.1f, 0.9f}) pulse.Append(DOScale(*button, scale, 0.2f));
  // One loop lasts 4 x 0.2 + 1.5 = 2.3 s, and the button spends the rest at scale 0.9. Without a
  // button only the rest loops.
  pulse.AppendInterval(1.5f).SetLoops(-1).SetAutoKill(false).SetTarget(owner);
  pulse.Pause();
  return pulse;
}

void PoseCartoonStart(RectTransform* characters, RectTransform* dialog, StartCircle* circle) {
  if (characters) characters->SetAnchoredPosition({-800, -45});
  if (dialog) {
    dialog->SetSizeDelta({0, 0});
    dialog->SetAnchoredPosition({-119, 97});
  }
  // A duration of 0 sets the radius to 1500 at once and starts no tween.
  if (circle) circle->CircleLight({0, 0, 0}, 0);
}

Sequence BuildCartoon(TweenManager& tweens, Image* mask, RectTransform* characters, RectTransform* dialog,
                      StartCircle* circle, std::function<void()> atDark, std::function<void()> atEnd) {
  // Each call makes a new tween, since the mask clears twice. Without a mask an equal pause keeps
  // the later steps on time.
  auto clearMask = [&tweens, mask] { return mask ? FadeImage(tweens, *mask, 0, 2) : tweens.CreateSequence().AppendInterval(2); };
  Sequence seq = tweens.CreateSequence();
  seq.Append(clearMask());
  if (characters) seq.Append(MoveAnchored(tweens, *characters, {-190, characters->anchoredPosition().y}, 1));
  seq.AppendInterval(1);
  if (dialog) seq.Append(SizeTo(tweens, *dialog, {170, 143}, 0.3f)).Join(MoveAnchored(tweens, *dialog, {-35, 168}, 0.3f));
  Ref<StartCircle> ring(circle);
  // The circle runs as its own tween, which the sequence does not wait for, so the 2 s interval
  // below has to match its duration. With all parts present atDark runs at 7.3 s and atEnd at 10.3
  // s.
  seq.AppendInterval(1).AppendCallback([ring] {
    if (ring) ring->CircleDark({12, -92, 0}, 2);
  });
  seq.AppendInterval(2).AppendCallback(std::move(atDark));
  seq.Append(clearMask()).AppendInterval(1).AppendCallback(std::move(atEnd));
  return seq;
}

}  // namespace rw
