#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer coffee mugs; each step also raises the shared add-on price.
class CoffeeBakeryStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(CoffeeBakeryStoreUpgrade)

 public:
  CoffeeBakeryStoreUpgrade() : PriceUpgradeCard(kCoffeeBakeryStoreUpgradeRow) {}
};

}  // namespace zestoria
