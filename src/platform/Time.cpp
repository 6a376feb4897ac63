/*
 * Converts seconds to ticks and steps the engine's clock, which the Time functions read back as
 * seconds. Totals are sums of whole ticks, so rounding happens once per step and does not build up
 * in them.
 */
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace zestoria {

Ticks secondsToTicks(double seconds) {
  // Infinity becomes a quarter of the range, leaving room to add to it; NaN and minus infinity
  // become 0.
  if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
  return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond));
}

Ticks durationToTicks(double seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e9) return secondsToTicks(seconds);
  const double micro = std::round(seconds * 1e6) / 1e6;
  // 0.1f is off by about 1.5e-9, within tolerance, so it becomes 70,560,000 ticks: exactly six 60
  // Hz frames.
  const double tolerance = 1.2e-7 * std::max(1.0, std::fabs(seconds));
  return secondsToTicks(std::fabs(micro - seconds) <= tolerance ? micro : seconds);
}

void Clock::advance(double dtSeconds) {
  // Written as a negation so that NaN also becomes 0.
  if (!(dtSeconds > 0)) dtSeconds = 0;
  unscaledDelta = secondsToTicks(dtSeconds);
  scaledDelta = static_cast<Ticks>(std::llround(static_cast<double>(unscaledDelta) * timeScale));
  unscaledNow += unscaledDelta;
  scaledNow += scaledDelta;
  frame += 1;
}

float Time::deltaTime() { return static_cast<float>(ticksToSeconds(Engine::current().clock().scaledDelta)); }
float Time::unscaledDeltaTime() {
  return static_cast<float>(ticksToSeconds(Engine::current().clock().unscaledDelta));
}
double Time::time() { return ticksToSeconds(Engine::current().clock().scaledNow); }
double Time::unscaledTime() { return ticksToSeconds(Engine::current().clock().unscaledNow); }
float Time::timeScale() { return Engine::current().clock().timeScale; }
void Time::setTimeScale(float scale) {
  Engine::current().clock().timeScale = (scale >= 0 && std::isfinite(scale)) ? scale : 0.0f;
}
int64_t Time::frameCount() { return Engine::current().clock().frame; }

}  // namespace zestoria
