#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer gol-gappa puris; each step also raises the shared add-on price.
class GolGappayStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(GolGappayStoreUpgrade)

 public:
  GolGappayStoreUpgrade() : PriceUpgradeCard(kGolGappayStoreUpgradeRow) {}
};

}  // namespace zestoria
