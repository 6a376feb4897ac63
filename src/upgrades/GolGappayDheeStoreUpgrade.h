#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer gol-gappa curd; each step also raises the shared add-on price.
class GolGappayDheeStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(GolGappayDheeStoreUpgrade)

 public:
  GolGappayDheeStoreUpgrade() : PriceUpgradeCard(kGolGappayDheeStoreUpgradeRow) {}
};

}  // namespace zestoria
