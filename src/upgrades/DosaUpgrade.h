#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells dosa for more, in a finer look in the orders.
class DosaUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(DosaUpgrade)

 public:
  DosaUpgrade() : PriceUpgradeCard(kDosaUpgradeRow) {}
};

}  // namespace zestoria
