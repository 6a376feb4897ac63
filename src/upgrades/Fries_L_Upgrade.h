#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells lettuce for more, in a finer look in the orders.
class Fries_L_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Fries_L_Upgrade)

 public:
  Fries_L_Upgrade() : PriceUpgradeCard(kFries_L_UpgradeRow) {}
};

}  // namespace zestoria
