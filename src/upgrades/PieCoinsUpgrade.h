#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells pie for more; its face shows the machine as bought.
class PieCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(PieCoinsUpgrade)

 public:
  PieCoinsUpgrade() : CoinsUpgradeCard(kPieCoinsUpgradeRow) {}
};

}  // namespace zestoria
