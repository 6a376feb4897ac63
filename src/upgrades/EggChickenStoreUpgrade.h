#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer breakfast chicken; each step also raises the shared add-on price.
class EggChickenStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(EggChickenStoreUpgrade)

 public:
  EggChickenStoreUpgrade() : PriceUpgradeCard(kEggChickenStoreUpgradeRow) {}
};

}  // namespace zestoria
