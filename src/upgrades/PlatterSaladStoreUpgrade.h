#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer platter salad; each step also raises the shared add-on price.
class PlatterSaladStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PlatterSaladStoreUpgrade)

 public:
  PlatterSaladStoreUpgrade() : PriceUpgradeCard(kPlatterSaladStoreUpgradeRow) {}
};

}  // namespace zestoria
