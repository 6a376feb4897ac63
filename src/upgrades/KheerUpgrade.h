#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells kheer for more, in a finer look in the orders.
class KheerUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(KheerUpgrade)

 public:
  KheerUpgrade() : PriceUpgradeCard(kKheerUpgradeRow) {}
};

}  // namespace zestoria
