#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The cake maker (table layout 0). First version: the level set-up's upgrade call, counted; making
// cakes comes with the makers' issue.
class CakeMaker final : public TappingItems {
  Z_COMPONENT(CakeMaker)

 public:
  void upgradeItem();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
};

}  // namespace zestoria
