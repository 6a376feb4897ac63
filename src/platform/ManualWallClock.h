#pragma once
#include "platform/WallClock.h"

namespace zestoria {

// Test clock: stands still until set or advanced. Starts at 2024-01-01T00:00 UTC, zone offset 0.
class ManualWallClock final : public WallClock {
 public:
  static constexpr int64_t kStartMillis = 1'704'067'200'000;

  int64_t utcMillis() const override { return now_; }
  int64_t utcOffsetMillis() const override { return offset_; }

  void set(int64_t utcMillis) { now_ = utcMillis; }
  void advance(int64_t millis) { now_ += millis; }
  void advanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1000.0); }
  void setUtcOffset(int64_t millis) { offset_ = millis; }

 private:
  int64_t now_ = kStartMillis;
  int64_t offset_ = 0;
};

}  // namespace zestoria
