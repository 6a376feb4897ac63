#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer gol-gappa water; each step also raises the shared add-on price.
class GolGappayWaterStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(GolGappayWaterStoreUpgrade)

 public:
  GolGappayWaterStoreUpgrade() : PriceUpgradeCard(kGolGappayWaterStoreUpgradeRow) {}
};

}  // namespace zestoria
