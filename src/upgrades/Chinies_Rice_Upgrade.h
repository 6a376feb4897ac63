#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells fried rice for more, in a finer look in the orders.
class Chinies_Rice_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Chinies_Rice_Upgrade)

 public:
  Chinies_Rice_Upgrade() : PriceUpgradeCard(kChinies_Rice_UpgradeRow) {}
};

}  // namespace zestoria
