#pragma once
#include "platform/Component.h"

namespace zestoria {

// The sauce add-on sources. First version: the level set-up's and the instant-cooking calls,
// counted.
class SauceManager final : public Component {
  Z_COMPONENT(SauceManager)

 public:
  void upgradSauce();
  void instantCookPowerUp();

  // ---- What this first version was asked
  int upgradSauceCalls = 0;
  int instantCookPowerUpCalls = 0;
};

}  // namespace zestoria
