#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells shawarma meat for more.
class shawarmaMeatUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(shawarmaMeatUpgrade)

 public:
  shawarmaMeatUpgrade() : PriceUpgradeCard(kshawarmaMeatUpgradeRow) {}
};

}  // namespace zestoria
