#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer platter ketchup; each step also raises the shared add-on price.
class PlatterKatchupStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PlatterKatchupStoreUpgrade)

 public:
  PlatterKatchupStoreUpgrade() : PriceUpgradeCard(kPlatterKatchupStoreUpgradeRow) {}
};

}  // namespace zestoria
