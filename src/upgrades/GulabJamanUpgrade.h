#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells gulab jamun for more, in a finer look in the orders.
class GulabJamanUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(GulabJamanUpgrade)

 public:
  GulabJamanUpgrade() : PriceUpgradeCard(kGulabJamanUpgradeRow) {}
};

}  // namespace zestoria
