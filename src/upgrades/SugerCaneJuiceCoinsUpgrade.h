#pragma once
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/CoinsCardRows.h"

namespace zestoria {

// Sells sugar-cane juice for more; its face shows the machine as bought.
class SugerCaneJuiceCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(SugerCaneJuiceCoinsUpgrade)

 public:
  SugerCaneJuiceCoinsUpgrade() : CoinsUpgradeCard(kSugerCaneJuiceCoinsUpgradeRow) {}
};

}  // namespace zestoria
