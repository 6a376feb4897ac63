#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer berry topping; each step also raises the shared add-on price.
class PurpleBerryStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PurpleBerryStoreUpgrade)

 public:
  PurpleBerryStoreUpgrade() : PriceUpgradeCard(kPurpleBerryStoreUpgradeRow) {}
};

}  // namespace zestoria
