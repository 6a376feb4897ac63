#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer pancakes; each step also raises the shared add-on price.
class PancakePanStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PancakePanStoreUpgrade)

 public:
  PancakePanStoreUpgrade() : PriceUpgradeCard(kPancakePanStoreUpgradeRow) {}
};

}  // namespace zestoria
