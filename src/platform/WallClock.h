#pragma once
#include <cstdint>

namespace zestoria {

// The calendar clock of the machine, for what outlives a run (energy refill, daily bonus, the
// interstitial spacing). Game time (Time) never reads it. Tests install a ManualWallClock.
class WallClock {
 public:
  // Milliseconds from 1 January of the year 1 to 1 January 1970 (Gregorian calendar, 719,162 days).
  static constexpr int64_t kUnixEpochFromYearOneMillis = 62'135'596'800'000;

  virtual ~WallClock() = default;
  // Now, in milliseconds since 1970-01-01T00:00 UTC.
  virtual int64_t utcMillis() const = 0;
  // Local time minus UTC at this moment, in milliseconds (daylight saving included).
  virtual int64_t utcOffsetMillis() const = 0;

  // Now as milliseconds of local wall-clock time counted from 1 January of the year 1: the form the
  // stored time stamps of the game use.
  int64_t localMillisSinceYearOne() const { return utcMillis() + utcOffsetMillis() + kUnixEpochFromYearOneMillis; }
};

}  // namespace zestoria
