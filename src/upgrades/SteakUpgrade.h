#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells burger patty for more, in a finer look in the orders.
class SteakUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(SteakUpgrade)

 public:
  SteakUpgrade() : PriceUpgradeCard(kSteakUpgradeRow) {}
};

}  // namespace zestoria
