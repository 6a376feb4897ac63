#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer pancake sauce; each step also raises the shared add-on price.
class PancakeAdOnUpdate final : public PriceUpgradeCard {
  Z_COMPONENT(PancakeAdOnUpdate)

 public:
  PancakeAdOnUpdate() : PriceUpgradeCard(kPancakeAdOnUpdateRow) {}
};

}  // namespace zestoria
