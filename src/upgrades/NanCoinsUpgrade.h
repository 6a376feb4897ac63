#pragma once
#include "upgrades/CoinsCardRows.h"
#include "upgrades/CoinsUpgradeCard.h"

namespace zestoria {

// Sells naan for more; its face shows the tandoor as bought (the tandoor card pushes its picture
// with changeNanUpgradeImages).
class NanCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(NanCoinsUpgrade)

 public:
  NanCoinsUpgrade() : CoinsUpgradeCard(kNanCoinsUpgradeRow) {}
};

}  // namespace zestoria
