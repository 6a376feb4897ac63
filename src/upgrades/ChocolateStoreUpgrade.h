#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer chocolate topping; each step also raises the shared add-on price.
class ChocolateStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(ChocolateStoreUpgrade)

 public:
  ChocolateStoreUpgrade() : PriceUpgradeCard(kChocolateStoreUpgradeRow) {}
};

}  // namespace zestoria
