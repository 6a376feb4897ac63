#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Opens more breakfast-fish pans; each step also raises the shared add-on price.
class FishStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(FishStoreUpgrade)

 public:
  FishStoreUpgrade() : PriceUpgradeCard(kFishStoreUpgradeRow) {}
};

}  // namespace zestoria
