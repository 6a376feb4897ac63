#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells juice for more; its face shows the machine as bought.
class GlassCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(GlassCoinsUpgrade)

 public:
  GlassCoinsUpgrade() : CoinsUpgradeCard(kGlassCoinsUpgradeRow) {}
};

}  // namespace zestoria
