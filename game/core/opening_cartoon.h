#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/tween/sequence.h"

namespace rw {

class Image;
class Object;
class Transform;
class RectTransform;
class StartCircle;
class TweenManager;

// The first-time cartoon shared by the scene "Loading" and the interface's opening panel: the
// mask clears, the characters slide in, the bubble opens, the circle closes; `atDark` runs once
// the picture is dark (it shows what comes next and makes the mask black), then the mask clears
// again and `atEnd` runs a second later.
// The cartoon's opening pose: characters off screen to the left, the bubble shut, the circle closed.
void PoseCartoonStart(RectTransform* characters, RectTransform* dialog, StartCircle* circle);
Sequence BuildCartoon(TweenManager& tweens, Image* mask, RectTransform* characters, RectTransform* dialog,
                      StartCircle* circle, std::function<void()> atDark, std::function<void()> atEnd);
// The Go button's pulse, built paused: 1.1, 0.9, 1.1, 0.9 each over 0.2 s, a 1.5 s rest, for ever.
Sequence BuildGoPulse(TweenManager& tweens, Transform* button, const Object& owner);
// The fade of an image's alpha, linear.
Tween FadeImage(TweenManager& tweens, Image& image, float alpha, float duration);
// A rectangle's anchored position and size over `duration` seconds.
Tween MoveAnchored(TweenManager& tweens, RectTransform& rect, glm::vec2 end, float duration);
Tween SizeTo(TweenManager& tweens, RectTransform& rect, glm::vec2 end, float duration);

}  // namespace rw
