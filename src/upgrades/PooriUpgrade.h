#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells poori for more, in a finer look in the orders.
class PooriUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(PooriUpgrade)

 public:
  PooriUpgrade() : PriceUpgradeCard(kPooriUpgradeRow) {}
};

}  // namespace zestoria
