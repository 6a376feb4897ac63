#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer breakfast bread; each step also raises the shared add-on price.
class EggBreadStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(EggBreadStoreUpgrade)

 public:
  EggBreadStoreUpgrade() : PriceUpgradeCard(kEggBreadStoreUpgradeRow) {}
};

}  // namespace zestoria
