#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells dosa salad for more, in a finer look in the orders.
class DosaSaladUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(DosaSaladUpgrade)

 public:
  DosaSaladUpgrade() : PriceUpgradeCard(kDosaSaladUpgradeRow) {}
};

}  // namespace zestoria
