#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The gol-gappa maker. First version: what the Indian dishes hub calls of it (the tier refresh and the
// instant-cooking switch); its makings come with the makers themselves.
class GolGappyMaker final : public TappingItems {
  Z_COMPONENT(GolGappyMaker)

 public:
  bool isInstantCook = false;  // makings take 0 s; never cleared

  void upgradeItem() { ++upgradeItemCalls; }
  void activeInstantCooking() { isInstantCook = true; }

  int upgradeItemCalls = 0;  // counted until the refresh itself comes
};

}  // namespace zestoria
