#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells BBQ sauce for more, in a finer look in the orders.
class BBQSauceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(BBQSauceUpgrade)

 public:
  BBQSauceUpgrade() : PriceUpgradeCard(kBBQSauceUpgradeRow) {}
};

}  // namespace zestoria
