#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer breakfast butter; each step also raises the shared add-on price.
class EggCheeseStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(EggCheeseStoreUpgrade)

 public:
  EggCheeseStoreUpgrade() : PriceUpgradeCard(kEggCheeseStoreUpgradeRow) {}
};

}  // namespace zestoria
