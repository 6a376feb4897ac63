#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Opens more platter grills; each step also raises the shared add-on price.
class PlatterStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PlatterStoreUpgrade)

 public:
  PlatterStoreUpgrade() : PriceUpgradeCard(kPlatterStoreUpgradeRow) {}
};

}  // namespace zestoria
