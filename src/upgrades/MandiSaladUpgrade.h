#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells mandi salad for more, in a finer look in the orders.
class MandiSaladUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(MandiSaladUpgrade)

 public:
  MandiSaladUpgrade() : PriceUpgradeCard(kMandiSaladUpgradeRow) {}
};

}  // namespace zestoria
