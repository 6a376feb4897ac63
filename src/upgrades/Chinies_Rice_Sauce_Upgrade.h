#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells fried-rice sauce for more, in a finer look in the orders.
class Chinies_Rice_Sauce_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Chinies_Rice_Sauce_Upgrade)

 public:
  Chinies_Rice_Sauce_Upgrade() : PriceUpgradeCard(kChinies_Rice_Sauce_UpgradeRow) {}
};

}  // namespace zestoria
