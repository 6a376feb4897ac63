#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells lassi for more; its face shows the machine as bought.
class LassiGlassCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(LassiGlassCoinsUpgrade)

 public:
  LassiGlassCoinsUpgrade() : CoinsUpgradeCard(kLassiGlassCoinsUpgradeRow) {}
};

}  // namespace zestoria
