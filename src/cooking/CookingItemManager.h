#pragma once
#include "platform/Component.h"

namespace zestoria {

// The raw-ingredient sources of a restaurant scene. First version: the level set-up's call, counted.
class CookingItemManager final : public Component {
  Z_COMPONENT(CookingItemManager)

 public:
  void upgradeMeat();

  // ---- What this first version was asked
  int upgradeMeatCalls = 0;
};

}  // namespace zestoria
