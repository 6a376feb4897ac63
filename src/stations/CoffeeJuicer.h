#pragma once
#include "platform/Component.h"

namespace zestoria {

// The coffee jug (table layout 0). First version: the level set-up's upgrade call, counted.
class CoffeeJuicer final : public Component {
  Z_COMPONENT(CoffeeJuicer)

 public:
  void upgradeItem();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
};

}  // namespace zestoria
