#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells poori sauce for more, in a finer look in the orders.
class PooriSauceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PooriSauceUpgrade)

 public:
  PooriSauceUpgrade() : PriceUpgradeCard(kPooriSauceUpgradeRow) {}
};

}  // namespace zestoria
