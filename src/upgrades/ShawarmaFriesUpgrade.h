#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells shawarma fries for more, in a finer look in the orders.
class ShawarmaFriesUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(ShawarmaFriesUpgrade)

 public:
  ShawarmaFriesUpgrade() : PriceUpgradeCard(kShawarmaFriesUpgradeRow) {}
};

}  // namespace zestoria
