#pragma once
#include "platform/Component.h"

namespace zestoria {

// The lemon-drink jug (table layout 1). First version: the level set-up's upgrade call, counted.
class LemonDrinkJuicer final : public Component {
  Z_COMPONENT(LemonDrinkJuicer)

 public:
  void upgradeItem();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
};

}  // namespace zestoria
