#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells fried-rice salad for more, in a finer look in the orders.
class Chinies_Rice_Salad_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Chinies_Rice_Salad_Upgrade)

 public:
  Chinies_Rice_Salad_Upgrade() : PriceUpgradeCard(kChinies_Rice_Salad_UpgradeRow) {}
};

}  // namespace zestoria
