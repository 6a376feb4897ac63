#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells poori onions for more, in a finer look in the orders.
class PooriSaladUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PooriSaladUpgrade)

 public:
  PooriSaladUpgrade() : PriceUpgradeCard(kPooriSaladUpgradeRow) {}
};

}  // namespace zestoria
