#pragma once
#include "platform/Component.h"

namespace zestoria {

// One waffle iron (table layout 0). First version: the level set-up's upgrade call, counted.
class WafleJuicer final : public Component {
  Z_COMPONENT(WafleJuicer)

 public:
  void upgradeItem();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
};

}  // namespace zestoria
