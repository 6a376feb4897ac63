#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells kebab for more, in a finer look in the orders.
class KababUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(KababUpgrade)

 public:
  KababUpgrade() : PriceUpgradeCard(kKababUpgradeRow) {}
};

}  // namespace zestoria
