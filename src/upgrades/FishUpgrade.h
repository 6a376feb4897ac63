#pragma once
#include <string>

#include "upgrades/OwnPriceCardRows.h"
#include "upgrades/PriceUpgradeCard.h"

namespace zestoria {

// Sells fried fish for more, in a finer look in the orders; once finished, the orders also show the
// fish on its square plate.
class FishUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(FishUpgrade)

 public:
  std::string squarePlate;  // the fish plate's order picture once the card is finished

  FishUpgrade() : PriceUpgradeCard(kFishUpgradeRow) {}

 protected:
  void writeOrderSprite() override;
};

}  // namespace zestoria
