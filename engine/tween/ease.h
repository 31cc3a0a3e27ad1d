#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace rw {

// Robert Penner's easing equations, by the names authored data uses.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr std::array<const char*, 31> kEaseNames{
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress for t in 0..1 (0 at 0, 1 at 1; Back and Elastic leave 0..1 in between).
float EaseValue(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

// Lets an Ease field be authored by name (the field codec looks this up).
constexpr auto EnumNamesOf(Ease) { return kEaseNames; }

}  // namespace rw
