#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells paratha salad for more, in a finer look in the orders.
class PrathaSaladUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PrathaSaladUpgrade)

 public:
  PrathaSaladUpgrade() : PriceUpgradeCard(kPrathaSaladUpgradeRow) {}
};

}  // namespace zestoria
