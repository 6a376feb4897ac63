#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer tomato salad; each step also raises the shared add-on price.
class TomatoUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(TomatoUpgrade)

 public:
  TomatoUpgrade() : PriceUpgradeCard(kTomatoUpgradeRow) {}
};

}  // namespace zestoria
