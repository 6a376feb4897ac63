#pragma once
#include "upgrades/CoinsCardRows.h"
#include "upgrades/CoinsUpgradeCard.h"

namespace zestoria {

// Sells hummus for more. Each purchase also counts up "hummasUpdateCounter", which the hummus reads
// for its look; the card's face and the hummus's order picture follow that count, not the step.
// Nothing pushes a picture to it. upgradeOrderImages holds the hummus's order picture per count.
class HummusCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(HummusCoinsUpgrade)

 public:
  HummusCoinsUpgrade() : CoinsUpgradeCard(kHummusCoinsUpgradeRow) {}

 protected:
  int32_t faceIndex() const override;
  void writeOrderSprite() override;
  void applyStep() override;
};

}  // namespace zestoria
