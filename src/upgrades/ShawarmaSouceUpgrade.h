#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells shawarma sauce for more, in a finer look in the orders.
class ShawarmaSouceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(ShawarmaSouceUpgrade)

 public:
  ShawarmaSouceUpgrade() : PriceUpgradeCard(kShawarmaSouceUpgradeRow) {}
};

}  // namespace zestoria
