#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells fish sauce for more, in a finer look in the orders.
class Sauce_R_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Sauce_R_Upgrade)

 public:
  Sauce_R_Upgrade() : PriceUpgradeCard(kSauce_R_UpgradeRow) {}
};

}  // namespace zestoria
