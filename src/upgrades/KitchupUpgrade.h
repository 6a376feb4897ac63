#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells ketchup for more, in a finer look in the orders.
class KitchupUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(KitchupUpgrade)

 public:
  KitchupUpgrade() : PriceUpgradeCard(kKitchupUpgradeRow) {}
};

}  // namespace zestoria
