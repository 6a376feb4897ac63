#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The tandoor, which bakes naan. First version: what the Indian dishes hub calls of it (the tier refresh and the
// instant-cooking switch); its makings come with the makers themselves.
class Tandoor final : public TappingItems {
  Z_COMPONENT(Tandoor)

 public:
  bool isInstantCook = false;  // makings take 0 s; never cleared

  void upgradeItem() { ++upgradeItemCalls; }
  void activeInstantCooking() { isInstantCook = true; }

  int upgradeItemCalls = 0;  // counted until the refresh itself comes
};

}  // namespace zestoria
