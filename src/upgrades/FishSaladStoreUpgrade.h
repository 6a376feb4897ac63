#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer breakfast-fish salad; each step also raises the shared add-on price.
class FishSaladStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(FishSaladStoreUpgrade)

 public:
  FishSaladStoreUpgrade() : PriceUpgradeCard(kFishSaladStoreUpgradeRow) {}
};

}  // namespace zestoria
