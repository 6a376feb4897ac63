#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells cake for more; its face shows the machine as bought.
class CakeCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(CakeCoinsUpgrade)

 public:
  CakeCoinsUpgrade() : CoinsUpgradeCard(kCakeCoinsUpgradeRow) {}
};

}  // namespace zestoria
