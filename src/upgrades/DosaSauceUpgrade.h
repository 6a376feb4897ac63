#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells dosa sauce for more, in a finer look in the orders.
class DosaSauceUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(DosaSauceUpgrade)

 public:
  DosaSauceUpgrade() : PriceUpgradeCard(kDosaSauceUpgradeRow) {}
};

}  // namespace zestoria
