#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zestoria {

// A released balloon: drifts up by `rise` over `seconds`, then removes itself, so that a map left
// open does not fill with balloons.
class BalloonFlight final : public Component {
  Z_COMPONENT(BalloonFlight)
 public:
  Vec3 rise{0, 1200, 0};
  float seconds = 9;

  void start() override;
};

}  // namespace zestoria
