#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer strawberry topping; each step also raises the shared add-on price.
class StrawbrryStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(StrawbrryStoreUpgrade)

 public:
  StrawbrryStoreUpgrade() : PriceUpgradeCard(kStrawbrryStoreUpgradeRow) {}
};

}  // namespace zestoria
