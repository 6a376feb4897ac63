#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells mandi sauce for more, in a finer look in the orders.
class MandiSouceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(MandiSouceUpgrade)

 public:
  MandiSouceUpgrade() : PriceUpgradeCard(kMandiSouceUpgradeRow) {}
};

}  // namespace zestoria
