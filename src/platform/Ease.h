#pragma once
#include <optional>
#include <string_view>

namespace zestoria {

// The standard easing curves, each in three modes. Every curve is one "in" function of a table; the
// out and in-out modes are derived from it, so all curves share one definition of the modes.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1 (back and elastic overshoot in between).
float evaluateEase(Ease ease, float t);

// The curve of that name as the enum spells it ("OutQuad", "InOutBack"), for designer data; nothing
// for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace zestoria
