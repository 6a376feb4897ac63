/*
 * Maps an easing curve to a table row and a mode by arithmetic on its enum value, then shapes t
 * with them; easeNamed does the reverse sum to turn a name into that value. The enum, kCurves,
 * kFamilies and kModes must therefore keep the same order, with three modes to a family.
 */
#include "platform/Ease.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <numbers>

namespace zestoria {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
// The formula alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Dips below zero first: t = 0.5 gives about -0.088.
float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float inElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
// Four parabolas with one steepness, each shifted to its own low point. They end on 1: at t = 1
// the last gives 0.015625 + 0.984375.
float outBounceRaw(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounceRaw(1 - t); }

using Curve = float (*)(float);
// One row per curve family, in the order of the enum after Linear.
constexpr Curve kCurves[] = {inSine, inQuad, inCubic, inQuart, inQuint, inExpo, inCirc, inBack, inElastic, inBounce};

float applyMode(Curve in, int mode, float t) {
  switch (mode) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Each half runs the curve at double speed and half height, and both meet at 0.5. With inQuad,
    // t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

// Family names in the order of the enum after Linear; each family has an In, Out and InOut mode.
constexpr std::string_view kFamilies[] = {"Sine", "Quad", "Cubic", "Quart", "Quint",
                                          "Expo", "Circ", "Back",  "Elastic", "Bounce"};
constexpr std::string_view kModes[] = {"In", "Out", "InOut"};
}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  // The length test keeps "InOutSine" from matching "In" plus "Sine". "OutQuad" is family 1, mode
  // 1, so its value is 1 + 3 + 1 = 5.
  for (size_t family = 0; family < std::size(kFamilies); ++family)
    for (size_t mode = 0; mode < std::size(kModes); ++mode)
      if (name.size() == kModes[mode].size() + kFamilies[family].size() && name.starts_with(kModes[mode]) &&
          name.ends_with(kFamilies[family]))
        return static_cast<Ease>(1 + family * 3 + mode);
  return std::nullopt;
}

float evaluateEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const int family = index / 3;
  if (family < 0 || family >= static_cast<int>(std::size(kCurves))) return t;
  // Exact ends, free of the rounding the curves may leave there.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return applyMode(kCurves[family], index % 3, t);
}

}  // namespace zestoria
