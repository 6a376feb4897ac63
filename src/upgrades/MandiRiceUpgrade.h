#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells mandi rice for more, in a finer look in the orders.
class MandiRiceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(MandiRiceUpgrade)

 public:
  MandiRiceUpgrade() : PriceUpgradeCard(kMandiRiceUpgradeRow) {}
};

}  // namespace zestoria
