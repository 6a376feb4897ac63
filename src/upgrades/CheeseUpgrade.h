#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer cheese; each step also raises the shared add-on price.
class CheeseUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(CheeseUpgrade)

 public:
  CheeseUpgrade() : PriceUpgradeCard(kCheeseUpgradeRow) {}
};

}  // namespace zestoria
