#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells jalebi for more, in a finer look in the orders.
class JalaibiUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(JalaibiUpgrade)

 public:
  JalaibiUpgrade() : PriceUpgradeCard(kJalaibiUpgradeRow) {}
};

}  // namespace zestoria
