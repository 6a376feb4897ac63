#pragma once
#include "platform/WallClock.h"

namespace zestoria {

// The system clock and the machine's time zone.
class SystemWallClock final : public WallClock {
 public:
  int64_t utcMillis() const override;
  int64_t utcOffsetMillis() const override;
};

}  // namespace zestoria
