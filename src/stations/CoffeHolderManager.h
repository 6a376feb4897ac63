#pragma once
#include "platform/Component.h"

namespace zestoria {

// The coffee mugs. First version: the level set-up's call, counted; the mugs take no part in
// auto-serve.
class CoffeHolderManager final : public Component {
  Z_COMPONENT(CoffeHolderManager)

 public:
  void upgradeGlassHolders();

  // ---- What this first version was asked
  int upgradeGlassHoldersCalls = 0;
};

}  // namespace zestoria
