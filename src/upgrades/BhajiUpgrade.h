#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells bhaji for more, in a finer look in the orders.
class BhajiUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(BhajiUpgrade)

 public:
  BhajiUpgrade() : PriceUpgradeCard(kBhajiUpgradeRow) {}
};

}  // namespace zestoria
