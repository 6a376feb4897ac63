#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells gol gappa for more; its face shows the machine as bought.
class GolGappyCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(GolGappyCoinsUpgrade)

 public:
  GolGappyCoinsUpgrade() : CoinsUpgradeCard(kGolGappyCoinsUpgradeRow) {}
};

}  // namespace zestoria
