#pragma once
#include "upgrades/StoveUpgradeCard.h"
#include "upgrades/StoveUpgradeRows.h"

namespace zestoria {

// The dosa griddles' card: two more griddles, each purchase cooking dosas faster.
class DosaStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(DosaStoveUpgrade)

 public:
  DosaStoveUpgrade() : StoveUpgradeCard(kDosaStoveUpgradeRow) {}
};

}  // namespace zestoria
