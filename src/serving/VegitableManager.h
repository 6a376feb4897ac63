#pragma once
#include "platform/Component.h"

namespace zestoria {

// The vegetable add-on sources. First version: the level set-up's and the instant-cooking calls,
// counted.
class VegitableManager final : public Component {
  Z_COMPONENT(VegitableManager)

 public:
  void upgradeVegitable();
  void activeInstantCooking();

  // ---- What this first version was asked
  int upgradeVegitableCalls = 0;
  int activeInstantCookingCalls = 0;
};

}  // namespace zestoria
