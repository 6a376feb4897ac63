#pragma once
#include <cstdint>

namespace zestoria {

// Game time is counted in ticks of 1/705,600,000 s. Every common frame step (1/24 ... 1/240 s) is a
// whole number of ticks, so sums of steps are exact: thirty 1/60 s frames make exactly 0.5 s.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 705'600'000;
Ticks secondsToTicks(double seconds);
// Durations usually come from float fields (0.1f is 0.100000001 s). A value within float precision of
// a whole microsecond is taken as that decimal value, so a 0.1 s wait ends on frame 6 at 60 Hz.
Ticks durationToTicks(double seconds);
inline double ticksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

// The clock of the running engine, read like a global. Nothing in the game reads the wall clock.
class Time {
 public:
  static float deltaTime();          // scaled seconds of the current frame
  static float unscaledDeltaTime();
  static double time();              // scaled seconds since the engine started
  static double unscaledTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static int64_t frameCount();       // 0 before the first tick
};

struct Clock {
  Ticks scaledNow = 0;
  Ticks unscaledNow = 0;
  Ticks scaledDelta = 0;
  Ticks unscaledDelta = 0;
  float timeScale = 1.0f;
  int64_t frame = 0;

  void advance(double dtSeconds);
};

}  // namespace zestoria
