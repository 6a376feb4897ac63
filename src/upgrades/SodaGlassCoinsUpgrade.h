#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells soda for more; its face shows the machine as bought.
class SodaGlassCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(SodaGlassCoinsUpgrade)

 public:
  SodaGlassCoinsUpgrade() : CoinsUpgradeCard(kSodaGlassCoinsUpgradeRow) {}
};

}  // namespace zestoria
