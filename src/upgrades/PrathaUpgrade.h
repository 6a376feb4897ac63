#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells paratha for more, in a finer look in the orders.
class PrathaUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PrathaUpgrade)

 public:
  PrathaUpgrade() : PriceUpgradeCard(kPrathaUpgradeRow) {}
};

}  // namespace zestoria
