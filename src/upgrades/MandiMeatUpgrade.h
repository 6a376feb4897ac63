#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells mandi meat for more, in a finer look in the orders.
class MandiMeatUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(MandiMeatUpgrade)

 public:
  MandiMeatUpgrade() : PriceUpgradeCard(kMandiMeatUpgradeRow) {}
};

}  // namespace zestoria
