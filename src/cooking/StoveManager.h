#pragma once
#include "platform/Component.h"

namespace zestoria {

// The stoves of a restaurant scene, one list per food. First version: the level set-up's calls,
// counted; routing, cooking and burning come with the stoves' issue.
class StoveManager final : public Component {
  Z_COMPONENT(StoveManager)

 public:
  void upgradeStoves();
  void saveBurntPowerUp();
  void activeInstantCooking();

  // ---- What this first version was asked
  int upgradeStovesCalls = 0;
  int saveBurntPowerUpCalls = 0;
  int activeInstantCookingCalls = 0;
};

}  // namespace zestoria
