#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The hummus maker. First version: what the Indian dishes hub calls of it (the instant-cooking switch); its makings come with the makers themselves.
class HummusMaking final : public TappingItems {
  Z_COMPONENT(HummusMaking)

 public:
  bool isInstantCook = false;  // makings take 0 s; never cleared

  void activeInstantCooking() { isInstantCook = true; }
};

}  // namespace zestoria
