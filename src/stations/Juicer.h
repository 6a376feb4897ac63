#pragma once
#include "platform/Component.h"

namespace zestoria {

// The juice jug (table layout 0). First version: the level set-up's upgrade call, counted.
class Juicer final : public Component {
  Z_COMPONENT(Juicer)

 public:
  void upgradeItem();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
};

}  // namespace zestoria
