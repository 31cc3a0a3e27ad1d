#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/tween.h"

namespace rw {

class Transform;

// Fast turns each axis the short way (at most 180 degrees); FastBeyond360 interpolates the
// angles as given, so 0 to 720 spins twice. Relative rotations always turn by the full amount.
enum class RotateMode { Fast, FastBeyond360 };

// Tweens of a transform's placement, with the transform as target: they stop when it is
// destroyed and world.system<TweenManager>().Kill(transform) stops them.
Tween DOMove(Transform& transform, const glm::vec3& end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// Euler angles in degrees.
Tween DORotate(Transform& transform, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const glm::vec3& end, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform& transform, const glm::vec3& end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
Tween DOScaleX(Transform& transform, float end, float duration);
Tween DOScaleY(Transform& transform, float end, float duration);

// Moves by `by` in steps added to the current position, so several such moves (and moves made
// by other code) on one transform add up.
Tween DOBlendableMoveBy(Transform& transform, const glm::vec3& by, float duration);
Tween DOBlendableLocalMoveBy(Transform& transform, const glm::vec3& by, float duration);

// Moves through `waypoints`, starting from where the transform is when the tween starts, at
// constant speed along the path (relative: waypoints are offsets from that start).
Tween DOPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);
Tween DOLocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);

}  // namespace rw
