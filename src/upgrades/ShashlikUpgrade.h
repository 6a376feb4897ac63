#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells shashlik for more, in a finer look in the orders.
class ShashlikUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(ShashlikUpgrade)

 public:
  ShashlikUpgrade() : PriceUpgradeCard(kShashlikUpgradeRow) {}
};

}  // namespace zestoria
