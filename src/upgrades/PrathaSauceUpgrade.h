#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells paratha sauce for more, in a finer look in the orders.
class PrathaSauceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PrathaSauceUpgrade)

 public:
  PrathaSauceUpgrade() : PriceUpgradeCard(kPrathaSauceUpgradeRow) {}
};

}  // namespace zestoria
