/*
 * Reads UTC milliseconds from the system clock and the zone's present offset, daylight saving
 * included.
 */
#include "platform/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace zestoria {

int64_t SystemWallClock::utcMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::utcOffsetMillis() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  // tm_gmtoff is seconds east of UTC: two hours gives 7,200,000.
  return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace zestoria
