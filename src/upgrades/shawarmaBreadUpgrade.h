#pragma once
#include <string>
#include <vector>

#include "upgrades/OwnPriceCardRows.h"
#include "upgrades/PriceUpgradeCard.h"

namespace zestoria {

// Sells shawarma bread for more. Each step also stores the meat-in-bread key, so the shawarma meat
// takes the plate picture of that bread, and the meat's order picture follows this card's step.
class shawarmaBreadUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(shawarmaBreadUpgrade)

 public:
  std::vector<std::string> upgradeOrderImagesForMeat;  // the meat's order picture per step

  shawarmaBreadUpgrade() : PriceUpgradeCard(kshawarmaBreadUpgradeRow) {}

 protected:
  void writeOrderSprite() override;
};

}  // namespace zestoria
